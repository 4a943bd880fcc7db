#pragma once

#include "engine/assets/assets.h"
#include "game/core/inventory/inventory.h"
#include "game/core/items/item.h"
#include "game/core/save/data.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/player/status/player_status.h"
#include "game/session/save_manager.h"
#include "tests/support/physics_test.h"

namespace tests {

/// A new guest's game with the real managers and items, one quest item "key", and a clock that
/// only the test moves. The content has the tests' own tuning (`UseTestTuning`).
class PlayerTest : public PhysicsTest {
 protected:
  PlayerTest();
  ~PlayerTest() override;

  /// The real player, with the camera rig.
  engine::Ref<player::PlayerController> SpawnPlayer(engine::Vector3 position = {});
  static void PassSeconds(double seconds);
  /// Sets the player up from the save again, as a restart does.
  static void Reload() { player::PlayerManager::Instance()->Init(); }

  static player::PlayerInventory& Carried() { return *player::PlayerManager::Inventory(); }
  static player::PlayerStatus& Status() { return *player::PlayerManager::GetPlayerStatus(); }
  static core::save::Inventory& Saved() { return session::SaveManager::GetData().Inventory(); }

  static core::FastItem Stack(const std::string& item, int count = 1) {
    return engine::LoadAsset<core::Item>("items/" + item)->GetFastItem(count);
  }
  static int CountOf(const std::string& item) {
    return Carried().GetCount(Stack(item).ID(), false);
  }
};

}  // namespace tests
