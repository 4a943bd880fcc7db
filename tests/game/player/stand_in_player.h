#pragma once

#include "game/player/player_controller.h"

namespace tests {

/// Counts as the player, but only stands where its node does. JSON can name it.
class StandInPlayer : public player::PlayerController {
 public:
  static void Describe(engine::Fields<StandInPlayer>&) {}

 private:
  void OnCreate() override {}
  void Update() override {}
};

}  // namespace tests
