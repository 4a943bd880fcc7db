/*
 * Checks what a mine yields over time, what it keeps in its record, and what its menu shows and
 * does. The fixture defines the mine in JSON, and OreAfter moves the clock and lets the mine catch
 * up. The menu tests go through the real interface, finding widgets by path, so they depend on the
 * names in the menu template.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/objects/mining/mining_object.h"
#include "game/ui/host/ui_manager.h"
#include "game/ui/kit/cells/cell_view.h"
#include "tests/game/world/level_test.h"

namespace tests {
namespace {

using engine::Ref;
using objects::MiningObject;

/// A mine outside every zone, with two slots of 10 and then 20, that gives two ore a minute while
/// its ground is over 40% clean.
class MiningTest : public LevelTest {
 protected:
  MiningTest() {
    Add("objects/pit", R"("$type": "ObjectData", "id": 702, "nameBuild": "Mine", "isMining": true,
        "minigResurces": {"resurces": [{"resurce": "items/ore", "minCount": 2, "maxCount": 2}]},
        "timeMiningPerSecond": 60, "minMiningPollutionGround": 0.4, "startSlotsMining": 2,
        "upgrades": [{"resurces": [{"resurce": "items/wood", "minCount": 3, "maxCount": 3}]}],
        "countsInSlotOnMinig": [10, 20])");
    Add("pit", R"("components": [
        {"$type": "MiningObject", "data": "objects/pit", "objectKey": "BUILD_PLAYER"}])");
    Enter();
    mine = Create();
    mine->Spawn();
    Step(2);
  }

  static Ref<MiningObject> Create() {
    return engine::Instantiate(engine::LoadAsset<MiningObject>("pit"));
  }

  // Returns all that the mine then holds, not what was added. With zero seconds it just runs the
  // frames and reads the count.
  int OreAfter(double seconds) {
    PassSeconds(seconds);
    Step(2);
    return mine->GetInventory().GetAllCount();
  }

  // The host is created once and then reused, so a test may open the menu again.
  void OpenMenu() {
    if (!engine::FindComponent<ui::UIManager>()) {
      engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    }
    mine->OnInteractive(player::PlayerManager::GetPlayerController());
    Step(2);
  }

  // Null if there is no such node. Shows() allows for that, while Text() and Press() need the
  // widget to exist.
  Ref<engine::Node> At(std::string_view path) { return world.Root().Find(path); }
  bool Shows(std::string_view path) { return At(path) && engine::IsWidgetVisible(*At(path)); }
  std::string Text(std::string_view path) { return At(path)->Get<engine::Label>()->Text(); }
  void Press(std::string_view path) {
    At(path)->Get<engine::Button>()->onClick();
    Step(2);
  }

  Ref<MiningObject> mine;
};

TEST_F(MiningTest, OnlyWholePeriodsCountAndWhatDoesNotFitIsLost) {
  EXPECT_EQ(OreAfter(59), 0);
  // 59 + 91 = 150 s, or two periods of two ore. The first 59 s still counted, as time is dropped
  // only when a period is paid out.
  EXPECT_EQ(OreAfter(91), 4);
  EXPECT_EQ(OreAfter(45), 4) << "the half period left over was dropped";
  // Two slots of 10 are the limit, however many periods have passed.
  EXPECT_EQ(OreAfter(engine::TimeSpan::FromDays(3650).TotalSeconds()), 20);
}

TEST_F(MiningTest, PeriodsAtTheMinimumCleanlinessAreUsedUpForNothing) {
  // Exactly the minimum of 0.4, which is not enough: the ground has to be cleaner than that.
  mine->GetPollutionGroundOnZone = [] { return 40.0f; };
  EXPECT_EQ(OreAfter(120), 0);
  mine->GetPollutionGroundOnZone = [] { return 40.5f; };
  // The two periods spent at the minimum are not paid afterwards; the next ore needs a full new
  // period.
  EXPECT_EQ(OreAfter(1), 0);
  EXPECT_EQ(OreAfter(60), 2);
}

TEST_F(MiningTest, ARestoredMineKeepsItsSlotsAndLevelAndCatchesUp) {
  mine->Upgrade();
  OreAfter(6 * 60);
  mine->AddSlot();
  // A copy, because the mine is destroyed before the record is used.
  const core::LocationObject record = Locations().ViewObjects(kPlace).back();
  EXPECT_EQ(record.TypeObject, core::TypeObject::Mining);

  mine->GetNode().DestroyNow();
  mine = Create();
  mine->Spawn(record);
  // Six periods give 12 ore. One slot holds it all only at the upgraded size of 20; at 10 it would
  // have been split.
  EXPECT_EQ(mine->GetInventory().Slots()[0]->Count(), 12);
  EXPECT_EQ(OreAfter(3600), 3 * 20);
}

TEST_F(MiningTest, TheGaugesWarnOfWhatStopsItAndReadFullOutsideAZone) {
  mine->GetPollutionGroundOnZone = [] { return 39.9f; };
  OpenMenu();
  // Cut down, not rounded: 40% beside a warning would look as if the minimum had been reached.
  EXPECT_EQ(Text("MiningMenu/Ground/Percent"), "39%");
  EXPECT_TRUE(Shows("MiningMenu/Ground/Warning"));
  EXPECT_EQ(Text("MiningMenu/Air/Percent"), "100%");
  EXPECT_FALSE(Shows("MiningMenu/Air/Warning"));
  EXPECT_FALSE(Shows("MiningMenu/TakeAll"));
}

TEST_F(MiningTest, WhatTheBagCannotTakeStaysInTheMine) {
  Carried().AddItem(Stack("ore", 100000));
  // Leaves room for exactly three ore in a bag that was filled to the brim.
  Carried().RemoveItemCount(Stack("ore").ID(), 3, false);
  OreAfter(3600);
  OpenMenu();

  At("MiningMenu/Cell1")->Get<ui::CellView>()->OnPointerClick({});
  // The mine was full at 20, and three went into the bag.
  EXPECT_EQ(OreAfter(0), 17);
  EXPECT_FALSE(Shows("MessagePanel/Ok")) << "some of it fitted";
  Press("MiningMenu/TakeAll");
  EXPECT_EQ(OreAfter(0), 17);
  EXPECT_TRUE(Shows("MessagePanel/Ok"));
}

TEST_F(MiningTest, AnUpgradeChargesItsCostAndEnlargesTheSlots) {
  Carried().AddItem(Stack("wood", 5));
  OpenMenu();
  Press("MiningMenu/Upgrade");
  Press("UpgradeMenu/Confirm");
  EXPECT_EQ(CountOf("wood"), 2);
  // The 20 per slot of the second level, in two slots.
  EXPECT_EQ(OreAfter(3600), 2 * 20);
  EXPECT_FALSE(Shows("MiningMenu/Upgrade")) << "that was the last level";
}

}  // namespace
}  // namespace tests
