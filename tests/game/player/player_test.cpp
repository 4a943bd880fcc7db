/*
 * Builds the world shared by the player tests. The constructor sets folder, clock, content and
 * tuning first, then spawns the managers, signs in as a guest and steps until the save is ready,
 * since the inventories are read from it.
 */
#include "tests/game/player/player_test.h"

#include "engine/assets/remote_content.h"
#include "game/player/customization/customization_data.h"
#include "tests/game/core/save/save_scene.h"
#include "tests/game/core/tuning.h"
#include "tests/support/platform.h"

namespace tests {

using player::PlayerManager;

PlayerTest::PlayerTest() {
  UseDataFolder(folder.Path());
  engine::SetDeviceClock(engine::DateTime::From(2026, 6, 1, 12));
  engine::MountContent();
  UseTestTuning();
  engine::GetSystem<engine::Assets>().AddJson(
      "items/key", R"({"$type": "Item", "id": 900, "nameItem": "Key", "itemType": "Resources",
                       "isQuestItem": true})");

  Spawn(R"({"components": [{"$type": "AuthorizationManager"}]})");
  for (const std::string manager : {"items", "locations", "player", "save"}) {
    engine::LoadAsset<engine::Node>("templates/managers/" + manager)->Instantiate();
  }
  AnnounceSignIn(online::AuthorizationType::Guest);
  EXPECT_TRUE(StepUntil(&session::SaveManager::IsInitialized));
}

// The device clock outlives the fixture, so it is released for the next test.
PlayerTest::~PlayerTest() { engine::SetDeviceClock({}); }

engine::Ref<player::PlayerController> PlayerTest::SpawnPlayer(engine::Vector3 position) {
  const player::CustomizationData& looks = *PlayerManager::GetCustomizationData();
  const core::Skin skin(0, looks.FaceScins()[0].Key(), looks.HairScins()[0].Key(), 0, 0, 0);

  const auto player = engine::Instantiate(
      engine::LoadAsset<player::PlayerController>(looks.GetPlayerPrefab(0).name));
  player->Init(&Carried(), &Status(), PlayerManager::GetPlayerData(), skin);
  // Moved after Init, then given a few frames to settle before a test measures anything.
  player->MovePlayer(position);
  Step(5);
  return player;
}

// Moves the clock without stepping a frame, so the game notices at its next step or reload.
void PlayerTest::PassSeconds(double seconds) {
  engine::SetDeviceClock(engine::DeviceNow().AddSeconds(seconds));
}

}  // namespace tests
