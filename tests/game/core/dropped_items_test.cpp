#include "game/core/items/item_manager.h"
#include "game/objects/dirt/interactive_player_dirt.h"
#include "game/objects/dirt/player_trash.h"
#include "tests/game/player/player_test.h"
#include "tests/game/player/stand_in_player.h"

namespace core {
namespace {

using Pile = objects::InteractivePlayerDirt;

class DroppedItemsTest : public tests::PlayerTest {
 protected:
  DroppedItemsTest() {
    Spawn(R"({"components": [{"$type": "BundlesManager"}]})");
    engine::Node::Create("Player")->Add<tests::StandInPlayer>();
  }

  static engine::Ref<Pile> PileAt(float x) {
    const auto prefab = engine::LoadAsset<Pile>("templates/objects/gather/dropped_pile");
    const auto pile = engine::Instantiate(prefab, engine::Vector3(x, 0, 0), engine::Quaternion());
    pile->Spawn(Stack("stone"));
    return pile;
  }
};

TEST_F(DroppedItemsTest, TheNearestPileWithinReachTakesTheStack) {
  PileAt(3);
  EXPECT_FALSE(objects::CanSpawnTrash());
  // Reach ends short of 3: a pile at exactly that distance is too far, one at 2.9 will do.
  PileAt(2.9f);
  EXPECT_TRUE(objects::CanSpawnTrash());

  // At distance 1 this pile beats the one at 2.9.
  const engine::Ref<Pile> nearest = PileAt(-1);
  objects::SpawnTrash(Stack("wood", 4));
  EXPECT_EQ(nearest->GetInventory().GetCount(Stack("wood").ID()), 4);
}

TEST_F(DroppedItemsTest, ANewPileGoesToTheFirstSideWithFreeGround) {
  Spawn(R"({"layer": 8, "position": [0, -0.5, 0],
            "components": [{"$type": "BoxCollider", "size": [20, 1, 20]}]})");
  // The wall fills z from 1.8 to 2.8, so the pile has to go to the right instead.
  Spawn(R"({"name": "Wall", "position": [0, 1, 2.3],
            "components": [{"$type": "BoxCollider", "size": [20, 2, 1]}]})");
  objects::SpawnTrash(Stack("wood", 4));
  Step(3);

  const engine::Ref<Pile> pile = engine::FindComponent<Pile>();
  EXPECT_THAT(pile->GetNode().Position(), tests::IsNear(engine::kRight, 1e-3f));
  EXPECT_EQ(pile->GetInventory().GetCount(Stack("wood").ID()), 4);
}

}  // namespace
}  // namespace core
