#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "game/characters/robots/robot.h"
#include "tests/game/world/level_test.h"

namespace tests {

/// A level with guard robots of the test's own, over level ground, and the player at the origin.
/// `Yard` places a guard at the origin facing +Z, with its kick point at x = 20, its charger at
/// x = -6 facing -X, a route under "Route" of the waypoints it is given, or none, and more nodes.
class GuardTest : public LevelTest {
 protected:
  struct Waypoint {
    engine::Vector3 at;
    float wait = 0;
  };

  GuardTest();

  /// The nodes of a yard with one guard of `data` ("robots/watchful" or "robots/idle").
  static std::string Yard(std::string_view data,
                          std::optional<std::vector<Waypoint>> route = std::nullopt,
                          std::string_view more = "");
  /// A wall across the Z axis at `z`, three high.
  static std::string Wall(float z);

  static engine::Ref<characters::robots::Robot> Guard() {
    return characters::robots::Robot::Find("Guard");
  }
  static engine::Ref<player::PlayerController> Player() {
    return player::PlayerManager::GetPlayerController();
  }
  void PutPlayer(engine::Vector3 at) {
    Player()->MovePlayer(at);
    Step();
  }
  static void Crouch(bool value);
  /// Waits a scan and a frame, the time that the guard needs to notice anything.
  void AwaitScan() { StepSeconds(0.55); }
  template <class State>
  static bool IsIn(const characters::robots::Robot& robot) {
    return static_cast<bool>(robot.CurrentState().As<State>());
  }
  static engine::Vector3 KickPoint() { return {20, 0, 0}; }
};

}  // namespace tests
