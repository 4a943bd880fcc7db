/*
 * Drives the cheat menu through its own widgets: a test sets a slider or calls a button's handler,
 * then reads the outcome from the player's items, a label or the NPC data. The fixture creates the
 * menu host, raises the event that shows the menu and steps the world, so that the rows exist
 * before a test looks them up by path.
 */
#include "game/ui/screens/hud/cheats/cheat_menu.h"

#include <algorithm>

#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/ui/host/ui_manager.h"
#include "tests/game/player/player_test.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Ref;

class CheatMenuTest : public tests::PlayerTest {
 protected:
  CheatMenuTest() {
    EventBus::RaiseEvent(&core::ICheatUIHandler::ShowCheatMenu);
    Step(3);  // The lists are filled over two frames.
  }

  template <class T>
  Ref<T> Get(std::string_view path) {
    const Ref<engine::Node> node = screen->Find(path);
    return node ? node->Get<T>() : nullptr;
  }

  // Counts the main inventory's empty slots. A stack of zero items would take up a slot without
  // changing the item count, so only this number gives it away.
  static int FreeSlots() {
    const auto& slots = Carried().MainInvenory()->Slots();
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->IsFree(); }));
  }

  // Member initialisers run before the constructor's body, so the host is already in the world
  // when the event is raised there.
  const Ref<engine::Node> screen =
      engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
};

TEST_F(CheatMenuTest, AnItemsButtonAddsTheSlidersCountAndNothingAtZero) {
  ASSERT_TRUE(Get<CheatMenu>("CheatMenu"));
  const Ref<engine::Slider> count = Get<engine::Slider>("CheatMenu/CountSlider");
  const Ref<engine::Button> wood = Get<engine::Button>("CheatMenu/ItemWood");
  ASSERT_TRUE(count && wood);

  // Wood carries over from case to case, so the checks compare differences: after 3 and 0 the
  // player holds 3, and the last case brings it to 10.
  const struct {
    float slider;
    int added;
  } cases[] = {{3, 3}, {0, 0}, {7, 7}};
  for (const auto& each : cases) {
    const int before = CountOf("wood");
    const int freeBefore = FreeSlots();
    count->SetValue(each.slider);
    EXPECT_EQ(Get<engine::Label>("CheatMenu/CountValue")->Text(), std::to_string(each.added));
    wood->onClick();
    EXPECT_EQ(CountOf("wood") - before, each.added) << each.slider;
    if (each.added == 0) {
      EXPECT_EQ(FreeSlots(), freeBefore) << "no empty stack";
    }
  }
}

TEST_F(CheatMenuTest, WithoutAZoneThePollutionSlidersDoNothing) {
  EXPECT_FALSE(CheatMenu::PlayerZone());
  const Ref<engine::Slider> ground = Get<engine::Slider>("CheatMenu/Ground/Slider");
  ground->SetValue(0.7f);  // Nothing to look up, and nothing to break.
  EXPECT_EQ(ground->GetValue(), 0.7f);
  EXPECT_EQ(Get<engine::Label>("CheatMenu/ZoneName")->Text(), "You are in no zone");
}

TEST_F(CheatMenuTest, ARelationRowWritesTheRelationOnTheWholeScale) {
  const core::AllNPCData& people = *core::ItemManager::NPCData();
  const Ref<core::NPCData> first = people.NPC().front();
  const Ref<engine::Slider> slider =
      Get<engine::Slider>("CheatMenu/Person" + first->ConversantKeyName() + "/Slider");
  ASSERT_TRUE(slider);
  EXPECT_EQ(slider->MaxValue(), static_cast<float>(people.GetMaxProgressRelation()));

  // With a maximum of 100, say, the slider gets 50.4 and the relation must read 50: the fraction
  // is dropped on the way.
  slider->SetValue(people.GetMaxProgressRelation() / 2.0f + 0.4f);
  EXPECT_EQ(first->RelationValue(), people.GetMaxProgressRelation() / 2);
}

}  // namespace
}  // namespace ui
