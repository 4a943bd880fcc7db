#pragma once

#include "engine/assets/loading.h"
#include "game/objects/interactive_game_object.h"
#include "game/world/locations/level_manager.h"
#include "tests/game/player/player_test.h"

namespace tests {

/// The real managers, and a location "place" whose scene and records the test gives as JSON.
/// It has the kinds "objects/drum", rubbish of three hits that holds one wood, and "objects/crate".
class LevelTest : public PlayerTest {
 protected:
  static constexpr int kPlace = 70;
  static constexpr int kDrum = 700;
  static constexpr int kCrate = 701;

  LevelTest();

  /// `members` is the inside of the asset's JSON record.
  static void Add(std::string_view name, std::string_view members) {
    engine::GetSystem<engine::Assets>().AddJson(name, fmt::format("{{{}}}", members));
  }
  /// A drum's node, for a scene.
  static std::string Drum(std::string_view globalID, int x);
  static core::LocationObject Record(std::string globalID, int kind, float x = 0);

  /// Loads the scene, with these nodes under its manager. `Enter` goes on until its zones run.
  void Load(std::string_view children = "");
  void Enter(std::string_view children = "");

  static engine::Ref<world::LocationData> Place();
  static core::save::Locations& Locations() { return session::SaveManager::GetData().Locations(); }
  static std::vector<std::string> SavedIDs();
  static engine::Ref<objects::InteractiveGameObject> Find(std::string_view globalID) {
    return objects::InteractiveObject::Find(globalID).As<objects::InteractiveGameObject>();
  }
};

}  // namespace tests
