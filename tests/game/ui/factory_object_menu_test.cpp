/*
 * Checks the menu that asks for parts before a broken object can be used. The fixture sets a
 * locked room and a fuse box in a level, opens the menu as the player would by interacting with
 * the box, and reads the cost rows and buttons by path. The outcome is read from the bag, the box
 * and the room's lock.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/objects/factory/interactive_factory_object.h"
#include "game/objects/factory/room.h"
#include "tests/game/world/level_test.h"

namespace tests {
namespace {

using engine::Node;
using engine::Ref;

/// The real menu over a fuse box whose mending takes three scrap and two planks, and unlocks a
/// room.
class FactoryObjectMenuTest : public LevelTest {
 protected:
  FactoryObjectMenuTest() {
    // The room starts locked and the box's use action points at it, so an open lock later proves
    // that the action ran.
    Enter(R"({"name": "Room", "components": [{"$type": "Room", "isLock": true}]},
        {"name": "FuseBox", "position": [0, 0, 3], "components": [{"$type": "InteractiveFactoryObject",
          "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_32", "data": "objects/fuse_box",
          "onUse": [{"target": {"$ref": "Room"}, "action": "Unlock"}]}]})");
    engine::LoadAsset<Node>("templates/menu_host")->Instantiate();
    Step(2);
    fuseBox = objects::InteractiveObject::AllOf<objects::InteractiveFactoryObject>().at(0);
  }

  void Open() {
    fuseBox->OnInteractive(player::PlayerManager::GetPlayerController());
    Step(3);
  }
  // Gives null once the menu has closed and its node has left the tree, which is why IsShown tests
  // the node before its visibility.
  Ref<Node> At(std::string_view path) { return world.Root().Find(path); }
  bool IsShown(std::string_view path) { return At(path) && engine::IsWidgetVisible(*At(path)); }
  void Press(std::string_view path) {
    ASSERT_TRUE(IsShown(path)) << path;
    At(path)->Get<engine::Button>()->onClick();
    Step(3);
  }
  // The text keeps its colour tag, which wraps only the number held: one plank of two reads as a
  // red 1, then /2.
  std::string Row(int index) {
    return At(fmt::format("FactoryObjectMenu/Cost{}/CountText", index))
        ->Get<engine::Label>()
        ->Text();
  }

  Ref<objects::InteractiveFactoryObject> fuseBox;
};

TEST_F(FactoryObjectMenuTest, ShortOfPartsItOnlySendsThePlayerToFindThem) {
  Carried().AddItem(Stack("scrap", 3));
  Carried().AddItem(Stack("plank", 1));
  Open();
  EXPECT_EQ(Row(1), "<color=#FF0000>1</color>/2") << "planks";
  EXPECT_EQ(Row(2), "<color=#FFFFFF>3</color>/3") << "enough shows in white";
  EXPECT_FALSE(IsShown("FactoryObjectMenu/Cost2/Enough")) << "and without the mark";
  EXPECT_FALSE(IsShown("FactoryObjectMenu/Cost3"));
  EXPECT_FALSE(IsShown("FactoryObjectMenu/Use"));

  Press("FactoryObjectMenu/Find");
  EXPECT_FALSE(At("FactoryObjectMenu")) << "the menu closes";
  EXPECT_FALSE(fuseBox->IsUse());
  EXPECT_EQ(CountOf("scrap"), 3);
}

TEST_F(FactoryObjectMenuTest, WithEverythingItTakesThePartsAndUsesTheObjectOnce) {
  Carried().AddItem(Stack("scrap", 4));
  Carried().AddItem(Stack("plank", 2));
  Open();
  EXPECT_FALSE(IsShown("FactoryObjectMenu/Find"));

  // Both clicks go to the same button with no step between them, before the menu can close. Paying
  // once leaves 4 - 3 = 1 scrap and 2 - 2 = 0 planks.
  const auto use = At("FactoryObjectMenu/Use")->Get<engine::Button>();
  use->onClick();
  use->onClick();  // A second finger in the same frame pays nothing more.
  Step(3);
  EXPECT_TRUE(fuseBox->IsUse());
  EXPECT_FALSE(engine::FindComponent<objects::Room>()->IsLock());
  EXPECT_EQ(CountOf("scrap"), 1);
  EXPECT_EQ(CountOf("plank"), 0);
  EXPECT_FALSE(At("FactoryObjectMenu"));
  EXPECT_FALSE(fuseBox->IsCanInteract());
}

}  // namespace
}  // namespace tests
