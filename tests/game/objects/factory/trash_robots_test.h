#pragma once

#include <string>
#include <vector>

#include "game/characters/robots/trash/trash_robot.h"
#include "game/objects/factory/trash_robots.h"
#include "tests/game/world/level_test.h"

namespace tests {

/// The place with a spawner of trash robots, which tip drums: robots start at (20, 0, 0), and the
/// drop points are "Near" at (26, 0, 0) and "Far" at (20, 0, 8). The player stands at the origin.
class TrashRobotsTest : public LevelTest {
 protected:
  static constexpr engine::Vector3 kStart{20, 0, 0};
  static constexpr engine::Vector3 kNear{26, 0, 0};
  static constexpr engine::Vector3 kFar{20, 0, 8};

  /// Enters the place, with `others` beside the spawner.
  void EnterYard(std::string_view others = "");

  static engine::Ref<objects::TrashRobots> Spawner() {
    return engine::FindComponent<objects::TrashRobots>();
  }
  static std::vector<engine::Ref<characters::robots::TrashRobot>> Robots() {
    return engine::FindComponents<characters::robots::TrashRobot>();
  }
  static engine::Ref<engine::Node> Point(std::string_view name) {
    return Spawner()->GetNode().Find(name);
  }
  /// The game objects that the spawner has put down.
  static std::vector<engine::Ref<objects::InteractiveGameObject>> Piles();
  static std::vector<std::string> FreeNames();
};

}  // namespace tests
