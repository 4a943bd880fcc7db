/*
 * Tests a building site restored from a save with some of its resources handed over. The fixture
 * registers the shed's data, stores a record with the given stacks and enters a scene whose site
 * has the same global ID. A site that is short can be taken back for a refund, while a full one is
 * replaced by the finished object, which takes over its cell.
 */
#include "game/objects/building/foundation_object.h"
#include "game/objects/grid/level_grid.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Ref;

/// A saved site for a shed, which takes three wood and two stones, and turns out to be a crate.
class FoundationTest : public tests::LevelTest {
 protected:
  Ref<FoundationObject> EnterWithSite(std::vector<core::FastItem> handedOver) {
    Add("objects/shed", R"("$type": "ObjectData", "id": 702, "nameBuild": "",
        "assetReferencePrefab": "crate", "buildResurces": {"resurces": [
          {"resurce": "items/wood", "minCount": 3, "maxCount": 3},
          {"resurce": "items/stone", "minCount": 2, "maxCount": 2}]})");
    // 702 matches the shed's id. The scene's node has no position of its own, so the place at x =
    // 5 comes from this record.
    core::LocationObject record = Record("BUILD_PLAYER_0", 702, kSpot.x);
    record.Inventory = std::move(handedOver);
    Locations().AddObject(record, kPlace);
    Enter(R"({"components": [
        {"$type": "FoundationObject", "data": "objects/shed", "globalID": "BUILD_PLAYER_0"},
        {"$type": "BuildCollider", "size": [0.9, 1, 0.9]}]})");
    return engine::FindComponent<FoundationObject>();
  }

  const engine::Vector3 kSpot{5, 0, 0};
};

TEST_F(FoundationTest, APartlySuppliedSiteWaitsAndGivesItBack) {
  const Ref<FoundationObject> site = EnterWithSite({Stack("wood", 3), Stack("stone", 1)});
  EXPECT_FALSE(site->IsBuilding());

  site->Take(player::PlayerManager::GetPlayerController());
  EXPECT_EQ(CountOf("wood"), 3);
  EXPECT_EQ(CountOf("stone"), 1);
  EXPECT_TRUE(SavedIDs().empty());
}

TEST_F(FoundationTest, ASuppliedSiteGivesItsCellsAndItsRecordToOneBuilding) {
  const Ref<FoundationObject> site = EnterWithSite({Stack("wood", 3), Stack("stone", 2)});
  EXPECT_TRUE(site->IsBuilding());
  EXPECT_EQ(site->GetInventory().GetAllCount(), 5);

  // Called twice on purpose: the single TRASH_0 record below shows that the second call adds no
  // second building.
  site->OnBuild();
  site->OnBuild();
  StepSeconds(0.5);
  EXPECT_FALSE(site);
  ASSERT_EQ(SavedIDs(), std::vector<std::string>{"TRASH_0"});
  EXPECT_EQ(world::LevelManager::Grid()->GetObjectOnGrid(kSpot).Get(), &Find("TRASH_0")->GetNode());
}

}  // namespace
}  // namespace objects
