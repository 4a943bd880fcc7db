/*
 * Tests the shared behaviour of interactive objects on a drum loaded from a saved record:
 * selection, damage, looting, upgrades and registration. Most checks pair the live object with the
 * location's records, since the two must change together. Steps of time matter because death plays
 * out in stages after the last hit.
 */
#include "engine/render/effects/outline.h"
#include "game/objects/grid/level_grid.h"
#include "tests/game/world/level_test.h"

namespace objects {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

class GameObjectTest : public tests::LevelTest {
 protected:
  /// Enters with one drum at the origin that holds these.
  void EnterWith(std::vector<core::FastItem> stacks) {
    core::LocationObject record = Record("TRASH_1", kDrum);
    record.Inventory = std::move(stacks);
    Locations().AddObject(record, kPlace);
    Enter();
    drum = Find("TRASH_1");
    player = player::PlayerManager::GetPlayerController();
  }

  Ref<InteractiveGameObject> drum;
  Ref<player::PlayerController> player;
};

TEST_F(GameObjectTest, IsSelectedWhileThePlayerIsNearAndItCanBeUsed) {
  EnterWith({});
  const auto isOutlined = [&] { return drum->GetComponent<engine::Outline>()->IsEnabled(); };
  // Walks near, to the edge, away and back, so that both losing the outline and regaining it are
  // covered.
  for (const auto& [distance, isNear] : {std::pair{0, true}, {2, true}, {5, false}, {2, true}}) {
    player->GetNode().SetPosition({distance, 0, 0});
    Step(5);
    EXPECT_EQ(isOutlined(), isNear) << distance;
  }

  drum->GetNode().SetActive(false);
  EXPECT_THAT(InteractiveObject::NearObjects(player), IsEmpty());
  EXPECT_FALSE(isOutlined());
}

TEST_F(GameObjectTest, TheLastHitHandsItsContentsOverASecondLater) {
  EnterWith({Stack("wood", 2), Stack("stone", 1)});
  drum->OnDamage(player, 1);
  drum->OnDamage(player, 1);
  // Two hits leave the drum alive well past the one-second delay, so the delay must start at the
  // third hit. The contents are still inside 0.9 s after it and handed over by 1.1 s, and the node
  // itself is gone about a second later.
  StepSeconds(1.5);
  drum->OnDamage(player, 1);
  StepSeconds(0.9);
  EXPECT_TRUE(drum->IsCanInteract());

  StepSeconds(0.2);
  EXPECT_EQ(CountOf("wood"), 2);
  EXPECT_EQ(CountOf("stone"), 1);
  EXPECT_FALSE(drum->IsCanInteract());
  EXPECT_THAT(SavedIDs(), IsEmpty());

  StepSeconds(1.1);
  EXPECT_FALSE(drum);
  EXPECT_TRUE(world::LevelManager::Grid()->CellIsFree({}));
}

TEST_F(GameObjectTest, WhatDoesNotFitStaysAndIsSaved) {
  EnterWith({Stack("wood", 2), Stack("gold", 5)});
  while (Carried().AddItem(Stack("stone")).countAdded > 0) continue;

  // The bag was just filled with stone, so the wood has no room, yet the gold still comes across.
  // As something is left inside, the drum survives and its record keeps the wood.
  drum->OnUse(player);

  EXPECT_EQ(CountOf("gold"), 5);
  EXPECT_FALSE(drum->IsDead());
  EXPECT_THAT(Locations().ViewObjects(kPlace)[0].Inventory, ElementsAre(Stack("wood")));
}

TEST_F(GameObjectTest, LootingADeadObjectDoesNotBringItsRecordBack) {
  EnterWith({Stack("wood", 2)});
  drum->OnDead({});
  // Changing the inventory of a living object updates its record. After death that record is
  // already removed, and this change must not add it again.
  drum->GetInventory().RemoveItemCount(Stack("wood").ID(), 1);
  EXPECT_THAT(SavedIDs(), IsEmpty());
}

TEST_F(GameObjectTest, UpgradesStopAtTheKindsLastAndShowOnceRestored) {
  Add("drum", R"("children": [{"name": "Plain"}, {"name": "Fitted", "active": false}],
      "components": [{"$type": "InteractiveGameObject", "data": "objects/drum",
                      "upgradeViewGameObjects": [{"$ref": "Plain"}, {"$ref": "Fitted"}]}])");
  EnterWith({Stack("wood")});
  // The third upgrade is refused, so the level stays at 2. With two models, 0 for Plain and 1 for
  // Fitted, level 2 is past the end of the list and falls back to Fitted.
  for (const int level : {1, 2, 2}) {
    drum->Upgrade();
    EXPECT_EQ(Locations().ViewObjects(kPlace)[0].Level, level);
  }

  const auto restored = engine::Instantiate(engine::LoadAsset<InteractiveObject>("drum"));
  restored->Spawn(drum->GetLocationObject());
  EXPECT_FALSE(restored->GetNode().Find("Plain")->IsActive());
  EXPECT_TRUE(restored->GetNode().Find("Fitted")->IsActive()) << "the last model serves above it";
}

TEST_F(GameObjectTest, ANewObjectIsRegisteredOnceAndClaimsItsCell) {
  EnterWith({});
  const auto prefab = engine::LoadAsset<InteractiveObject>("crate");
  const auto crate = engine::Instantiate(prefab, engine::Vector3(4, 0, 0), engine::Quaternion());
  crate->Spawn();
  crate->Spawn();
  EXPECT_THAT(SavedIDs(), ElementsAre("TRASH_1", "TRASH_2"));
  EXPECT_EQ(world::LevelManager::Grid()->GetObjectOnGrid({4, 0, 0}).Get(), &crate->GetNode());

  // With no position given, this crate lands at the origin, where the drum already holds the cell,
  // so spawning it logs a conflict.
  engine::Instantiate(prefab)->Spawn();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Object Crate buildCollider setting conflict"));
}

}  // namespace
}  // namespace objects
