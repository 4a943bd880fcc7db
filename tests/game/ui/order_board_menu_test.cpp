#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/ui/menus/orders/random_quests_menu.h"
#include "game/ui/menus/orders/random_quests_view.h"
#include "tests/game/objects/board_level_test.h"

namespace ui {
namespace {

using engine::Ref;
using tests::OrderBoard;

class OrderBoardMenuTest : public tests::OrderBoardTest {
 protected:
  /// Opens the board's screen as the player's use of the board does.
  Ref<RandomQuestsMenu> Show() {
    host = engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    Step();
    core::EventBus::RaiseEvent(&events::IRandomQuestsUIHandler::ShowRandomQuests,
                               Ref<objects::RandomQuestObject>(Board()),
                               player::PlayerManager::GetPlayerController());
    Step(2);
    const Ref<engine::Node> screen = host->Find("RandomQuestsMenu");
    return screen ? screen->Get<RandomQuestsMenu>() : nullptr;
  }
  /// For each card, whether it is an accepted order, and what it shows of its buttons.
  struct Card {
    bool isOrder;
    bool accept, decline;
    bool operator==(const Card&) const = default;
  };
  std::vector<Card> Cards(const RandomQuestsMenu& menu) const {
    std::vector<Card> cards;
    for (const Ref<RandomQuestsView>& view : menu.Views()) {
      const engine::Node& card = view->GetNode();
      cards.push_back({view->IsSelected(), engine::IsWidgetVisible(*card.Find("Accept")),
                       engine::IsWidgetVisible(*card.Find("Decline"))});
    }
    return cards;
  }
  bool Shows(const RandomQuestsMenu& menu, std::string_view path) const {
    const Ref<engine::Node> node = menu.GetNode().Find(path);
    return node && engine::IsWidgetVisible(*node);
  }

  Ref<engine::Node> host;
};

TEST_F(OrderBoardMenuTest, ListsTheOffersThenTheAcceptedOrders) {
  Open();
  const Ref<RandomQuestsMenu> menu = Show();
  ASSERT_TRUE(menu);
  const Card offer{false, true, true}, order{true, false, false};
  EXPECT_EQ(Cards(*menu), (std::vector<Card>{offer, offer}));
  EXPECT_TRUE(Shows(*menu, "Upgrade"));
  EXPECT_FALSE(Shows(*menu, "Empty"));

  // Accepting turns the card at once, and a second later it is listed among the accepted.
  menu->SelectQuest(menu->Views().front());
  EXPECT_EQ(Cards(*menu), (std::vector<Card>{order, offer}));
  StepSeconds(1.2);
  EXPECT_EQ(Cards(*menu), (std::vector<Card>{offer, order}));

  // A declined offer leaves at once, and a second later the board's new one is listed first.
  menu->DeleteQuest(menu->Views().front());
  EXPECT_EQ(Cards(*menu), (std::vector<Card>{order}));
  StepSeconds(1.2);
  EXPECT_EQ(Cards(*menu), (std::vector<Card>{offer, order}));
  // The accepted order is the current quest, so it offers no tracking.
  EXPECT_FALSE(engine::IsWidgetVisible(*menu->Views().back()->GetNode().Find("Track")));
  EXPECT_EQ(menu->Views().back()->GetNode().Find("TimeLeft")->Get<engine::Label>()->Text(),
            "18h 0m");
}

TEST_F(OrderBoardMenuTest, AnEmptyBoardSaysSoAndOffersNoUpgrade) {
  OrderBoard::characters.clear();
  Open();
  const Ref<RandomQuestsMenu> menu = Show();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->Views().empty());
  EXPECT_TRUE(Shows(*menu, "Empty"));
  EXPECT_FALSE(Shows(*menu, "Upgrade"));
}

TEST_F(OrderBoardMenuTest, AnUpgradeChargesTheCostAndListsTheNextLevelsOffers) {
  Open();
  Carried().AddItem(Stack("plank", 5));
  const Ref<RandomQuestsMenu> menu = Show();
  ASSERT_TRUE(menu);
  menu->Upgrade();
  EXPECT_EQ(Board()->LevelIndex(), 1);
  EXPECT_EQ(CountOf("plank"), 2);
  EXPECT_EQ(menu->Views().size(), 4u);
  // There is no level above.
  EXPECT_FALSE(Shows(*menu, "Upgrade"));
}

TEST_F(OrderBoardMenuTest, ACardWhoseTimeIsUpLeavesTheList) {
  Open();
  const Ref<RandomQuestsMenu> menu = Show();
  ASSERT_TRUE(menu);
  Pass(3);
  StepSeconds(1.1);
  // The card goes at once, and the board's new offers are listed a second later.
  EXPECT_LT(menu->Views().size(), 2u);
  StepSeconds(1.2);
  EXPECT_EQ(menu->Views().size(), 2u);
}

}  // namespace
}  // namespace ui
