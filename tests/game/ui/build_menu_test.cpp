/*
 * Drives the build screens as a player does, by pressing buttons, and checks the outcome in money,
 * saved records, stored buildings and grid cells. The fixture registers a shed, its foundation and
 * a zone as assets, enters the level, opens the screens and lets the zone notice the player. A new
 * building goes from card to preview to accepted site, while a standing one is handed to BuildMenu
 * to be moved or stored. Money and saved positions change on Accept, not while something is being
 * carried. The last test turns to the zones themselves, their announcements and their lookups.
 */
#include "game/ui/world_menus/build/build_menu.h"

#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/building/build_zone_data.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/grid/movement_build_object.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/input/input_manager.h"
#include "tests/game/world/level_test.h"

namespace tests {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector3;
using objects::BuildZone;
using objects::InteractiveGameObject;
using objects::InteractiveObject;

// These repeat the id and priceBuild in the shed's JSON below and must change together with them.
// The price of 10045 splits into 1 gold, no silver and 45 bronze, so the hidden silver part can be
// checked too.
constexpr int kShed = 702;
constexpr int kPrice = 10045;

/// The real screens over a zone of 12 by 12 round the origin, in which the player stands. It offers
/// a shed of 3 by 1 cells.
class BuildMenuTest : public LevelTest {
 protected:
  BuildMenuTest() {
    // The two prefabs differ only in name, so a test can tell a finished shed from a foundation by
    // its node. The collider of 2.8 by 0.8 stays just inside the 3 by 1 cells.
    for (const std::string name : {"Shed", "Site"}) {
      Add(name, fmt::format(R"("name": "{}", "components": [
          {{"$type": "InteractiveGameObject", "data": "objects/shed", "objectKey": "BUILD_PLAYER"}},
          {{"$type": "BuildCollider", "size": [2.8, 1, 0.8]}},
          {{"$type": "MovementBuildObject", "cellMovement": true,
            "moveGridMaterial": "materials/moving"}}])",
                            name));
    }
    // A paid building starts as "Site", the foundation, and a stored one returns as "Shed". The
    // limit is one shed at level 1 and two at level 2; the slot price and its factor set the
    // crystals asked for going beyond that.
    Add("objects/shed", R"("$type": "ObjectData", "id": 702, "nameBuild": "Shed",
        "assetReferencePrefab": "Shed", "assetReferencePrefabFoundation": "Site",
        "priceBuild": 10045, "minLevelFarm": 1, "priceBuySlot": 10, "priceBuySlotFactor": 2,
        "countBuildOnLevelFarms": [{"levelFarm": 1, "count": 1}, {"levelFarm": 2, "count": 2}])");
    Add("plot", R"("$type": "BuildZoneData", "buildTypes": [
        {"icon": "ui/glyphs/home", "builds": ["objects/shed", "objects/workbench"]}])");
    Enter(R"({"name": "Plot", "components": [
        {"$type": "BoxCollider", "isTrigger": true, "size": [12, 4, 12]},
        {"$type": "BuildZone", "data": "plot"}]})");
    engine::LoadAsset<Node>("templates/menu_host")->Instantiate();
    // Brings the purse to exactly 2 * 10045 = 20090, whatever it held before, so later checks can
    // compare absolute amounts.
    Carried().AddMoney(2 * kPrice - Carried().GetCountMoney());
    BuildZone::UpdateTriggerEnter();
    Step(2);
  }

  // Gives null when the path leads nowhere, which the tests use to check that a menu or a preview
  // is gone.
  Ref<Node> Part(const std::string& path) { return world.Root().Find(path); }
  bool IsShown(const std::string& path) { return Part(path) && Part(path)->IsActive(); }
  std::string Text(const std::string& path) { return Part(path)->Get<engine::Label>()->Text(); }

  /// Without a frame in between.
  void Click(const std::string& path) {
    // A failed ASSERT leaves only this helper, so Press would still go on to its next path.
    ASSERT_TRUE(IsShown(path)) << path;
    Part(path)->Get<engine::Button>()->onClick();
  }
  void Press(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) {
      Click(path);
      // The frames let a menu or preview that arrives later be in place before the next path is
      // looked up.
      Step(3);
    }
  }

  void Steer(engine::Vector2 stick, double seconds) {
    player::InputManager::SetJoysticMovement(stick);
    StepSeconds(seconds);
    // Without this the stick would stay pushed, and later frames would go on moving things.
    player::InputManager::SetJoysticMovement({});
    Step(2);
  }

  Ref<InteractiveGameObject> StandShed(Vector3 position) {
    const auto shed = engine::LoadAsset<Node>("Shed")->Instantiate(position, engine::Euler({}));
    // The tests rely on the shed having a saved record and holding its grid cells after this.
    shed->Get<InteractiveObject>()->Spawn();
    Step(2);
    return shed->Get<InteractiveGameObject>();
  }
  void PickUp(Ref<InteractiveGameObject> building) {
    engine::FindComponent<ui::BuildMenu>()->MoveBuilding(
        building->GetComponent<objects::MovementBuildObject>());
    Step();
  }

  static std::vector<core::LocationObject> Saved() {
    const auto& records = Locations().ViewObjects(kPlace);
    // Returns a copy, so a result in hand does not change with the save. The building placed first
    // comes first.
    return {records.begin(), records.end()};
  }
  static int Stored() { return session::SaveManager::GetData().BuildBasket().GetCount(kShed); }
  static bool IsFree(Vector3 place) { return world::LevelManager::Grid()->CellIsFree(place); }
};

TEST_F(BuildMenuTest, ChargesForASiteOnlyWhenItIsSetDownOnFreeCells) {
  StandShed({0, 0, 0});
  Press({"BuildButton", "Browse", "Card1"});
  EXPECT_EQ(Text("Price/Gold/Count"), "1");
  EXPECT_FALSE(IsShown("Price/Silver"));
  EXPECT_EQ(Text("Price/Bronze/Count"), "45");

  // Store puts the first preview away without a charge or a question. The second preview is
  // accepted on top of the shed at the origin, so Accept stays on screen and the money is
  // untouched.
  Press({"Place", "Store", "Browse", "Card1", "Place", "Accept"});
  EXPECT_TRUE(IsShown("Accept"));
  EXPECT_EQ(Carried().GetCountMoney(), 2 * kPrice);

  // It is still in mid-turn when it is accepted, and it has stopped at the zone's edge.
  Steer({1, 0}, 3);
  Press({"Rotate", "Accept"});
  EXPECT_FALSE(Part("BuildMenu"));
  EXPECT_EQ(Carried().GetCountMoney(), kPrice);
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Find(Saved()[1].GlobalID)->GetNode().Name(), "Site");
  // The zone reaches from -6 to 6. At x = 4 the unturned shed covers 2.5 to 5.5; one cell further
  // it would reach 6.5 and leave the zone.
  EXPECT_EQ(Saved()[1].Position.x, 4);
  EXPECT_NEAR(Saved()[1].Rotation.y, 90, 0.01);
  // After the quarter turn the three cells lie along z, at -1, 0 and 1, so x = 5 is free although
  // the unturned shed covered it.
  EXPECT_FALSE(IsFree({4, 0, 1}));
  EXPECT_TRUE(IsFree({5, 0, 0}));
}

TEST_F(BuildMenuTest, ThePlayerStepsOutOfTheWay) {
  Press({"BuildButton"});
  EXPECT_FALSE(IsShown("BuildMenu/Garden"));  // This zone grows no plots.
  Press({"Browse", "Card1", "Place", "Accept"});
  // The site went down where the player stood, so the player must have been moved to a free cell.
  EXPECT_FALSE(IsFree({}));
  EXPECT_TRUE(IsFree(player::PlayerManager::GetPlayerController()->GetNode().Position()));
}

TEST_F(BuildMenuTest, AsksAPoorPlayerInsteadOfShowingAPreview) {
  // Leaves 20090 - 10046 = 10044, one short of the price. Refusing the message brings no preview,
  // and agreeing closes the build menu.
  Carried().RemoveMoney(kPrice + 1);
  Press({"BuildButton", "Browse", "Card1", "Place", "MessagePanel/No"});
  EXPECT_FALSE(Part("Shed"));
  Press({"Place", "MessagePanel/Yes"});
  EXPECT_FALSE(Part("BuildMenu"));
}

TEST_F(BuildMenuTest, LeavesNoPreviewBehind) {
  Press({"BuildButton", "Browse", "Card1", "Place"});
  // The preview itself is picked up as if it were a standing building, and going back to the cards
  // must still remove it.
  PickUp(Part("Shed")->Get<InteractiveGameObject>());
  Press({"Browse"});
  EXPECT_FALSE(Part("Shed"));

  Click("Place");
  Press({"BuildMenu/Exit"});  // Before the preview has arrived.
  EXPECT_FALSE(Part("Shed"));
  EXPECT_TRUE(Saved().empty());
}

TEST_F(BuildMenuTest, AMoveCountsOnlyOnceItIsAccepted) {
  const auto shed = StandShed({2, 0, 2});
  Press({"BuildButton"});
  PickUp(shed);
  Steer({0, -1}, 3);
  shed->UpdateProperties();  // As a working machine does.
  EXPECT_EQ(Saved()[0].Position.z, 2);

  // Leaving without Accept cancels the move and the turn, and the old cells are taken again. The
  // cell checked is the right-hand one of x = 1, 2 and 3.
  Press({"Rotate", "Browse", "Back"});
  EXPECT_EQ(shed->GetNode().Position(), Vector3(2, 0, 2));
  EXPECT_FALSE(IsFree({3, 0, 2}));

  PickUp(shed);
  Steer({0, -1}, 3);
  Press({"Accept"});
  // Accepting a move keeps the menu open, whereas accepting a new site closes it.
  EXPECT_TRUE(Part("BuildMenu"));
  // One cell deep, the shed now covers z from -5.5 to -4.5, the last row inside the edge at -6.
  EXPECT_EQ(Saved()[0].Position.z, -5);
  EXPECT_TRUE(IsFree({3, 0, 2}));
}

TEST_F(BuildMenuTest, AStoredBuildingComesBackAsItWasForFree) {
  const auto shed = StandShed({2, 0, 2});
  shed->GetInventory().AddItem(Stack("wood", 3), true);
  Press({"BuildButton"});
  PickUp(shed);
  Press({"Store", "MessagePanel/No"});
  EXPECT_TRUE(shed);
  Press({"Store", "MessagePanel/Yes"});
  // The Ref turns false once its object is destroyed, so one handle shows both the refusal and the
  // removal.
  EXPECT_FALSE(shed);
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(Stored(), 1);

  // The purse is now empty, yet the shed can be placed, because it comes out of the basket. It
  // returns finished and with its three pieces of wood.
  Carried().RemoveMoney(2 * kPrice);
  // Steering before the preview exists decides where it appears: at x = -4, the last place that
  // fits on the left.
  Steer({-1, 0}, 3);
  Press({"Browse", "Card1", "Place", "Accept"});
  EXPECT_EQ(Stored(), 0);
  ASSERT_EQ(Saved().size(), 1u);
  EXPECT_EQ(Saved()[0].Position.x, -4);
  EXPECT_EQ(Find(Saved()[0].GlobalID)->GetNode().Name(), "Shed");
  EXPECT_EQ(Saved()[0].Inventory.at(0).Count(), 3);
}

TEST_F(BuildMenuTest, TheOrderBoardsLevelLocksKindsAndCrystalsBuyAnotherPlace) {
  StandShed({0, 0, 3});
  StandShed({0, 0, -3});
  const auto board = Node::Create("Board")->Add<objects::RandomQuestObject>();
  board->Spawn();

  struct Case {
    int level;
    std::string lock;
    bool canHelp;
    std::string crystals;
  };
  // Upgrade counts levels from 0 and the texts count from 1, so level 0 is below minLevelFarm 1
  // and reads "Farm level 2". At level 1 two sheds stand against a limit of one, and a place costs
  // 10 * 2 = 20; at level 2 they just meet the limit and it costs 10. Help is offered only while a
  // higher level would allow more.
  for (const Case& each :
       {Case{0, "Farm level 2", true, ""}, Case{1, "2/1, more at level 3", true, "20"},
        Case{2, "Built 2/2", false, "10"}}) {
    board->Upgrade(each.level);
    Press({"BuildButton", "Browse", "Card1"});
    EXPECT_EQ(Text("Card1/Lock/Text"), each.lock);
    EXPECT_FALSE(IsShown("Place"));
    EXPECT_EQ(IsShown("Help"), each.canHelp);
    EXPECT_EQ(IsShown("BuyPlace") ? Text("BuyPlace/Text") : "", each.crystals);
    Press({"BuildMenu/Exit"});
  }

  // Without enough crystals BuyPlace leads to the shop. With 11 added, the place costs 10 and
  // leaves 1, and no money is taken.
  Press({"BuildButton", "Browse", "Card1", "BuyPlace", "ShopMenu/Exit"});
  Carried().AddCrystal(11);
  Press({"BuyPlace", "Accept"});
  EXPECT_EQ(Carried().GetCountCrystal(), 1);
  EXPECT_EQ(Carried().GetCountMoney(), 2 * kPrice);
}

class ZoneListener : public engine::Object, public events::IBuildZoneHundler {
 public:
  // Keeps only the latest announcement; a null zone means that the player stands in none.
  void SetActiveBuildZone(Ref<BuildZone> zone, bool /*value*/) override { current = zone; }
  void SetActiveBuildZoneAnimation(bool /*value*/) override {}

  Ref<BuildZone> current;
};

TEST_F(BuildMenuTest, ZonesAnnounceThemselvesAndTheNearestAnswersFirst) {
  const auto first = Part("Plot")->Get<BuildZone>();
  const auto second =
      first->GetNode().Instantiate(Vector3(20, 0, 0), engine::Euler({}))->Get<BuildZone>();
  ZoneListener listener;
  core::EventBus::Subscribe(&listener);
  const auto walk = [&](Vector3 to) {
    player::PlayerManager::GetPlayerController()->GetNode().SetPosition(to);
    StepSeconds(0.2);
  };

  // The zones span x from -6 to 6 and from 14 to 26, so 10 lies in the gap, equally far from both
  // centres. No zone is active there, yet the lookup by name still answers, with the first.
  walk({10, 0, 0});
  EXPECT_FALSE(listener.current);
  EXPECT_EQ(BuildZone::GetZoneByBuildName("Shed"), first);
  walk({20, 0, 0});
  EXPECT_EQ(listener.current, second);
  EXPECT_EQ(BuildZone::GetZoneByBuildName("Shed"), second);
  walk({0, 0, 0});
  EXPECT_EQ(listener.current, first);
  walk({0, 0, 30});
  EXPECT_FALSE(listener.current);

  // A building that no zone offers gives null, and so does an item that none of the offered
  // buildings makes.
  EXPECT_FALSE(BuildZone::GetZoneByBuildName("Castle"));
  EXPECT_EQ(BuildZone::GetObjectDataByItemCraft(Stack("plank").ID())->NameKeyBuild(), "Workbench");
  EXPECT_FALSE(BuildZone::GetObjectDataByItemCraft(Stack("brick").ID()));
}

}  // namespace
}  // namespace tests
