#pragma once

#include "game/player/drone/states/dron_state.h"

namespace player::drone {

/// Near the tracked target: flies to the far side of it, then circles it a little above.
class MoveAroundTargetState : public DronState {
 public:
  using DronState::DronState;

  void Enter(const core::Transition&) override;
  void Update() override;

  bool IsMoveAround() const { return isMoveAround; }

 private:
  engine::Vector3 randomOffset;  ///< Stays zero.
  engine::Vector3 randomOffsetY;
  bool isMoveAround = false;  ///< Circling, once the player has come near enough.
  float timeAngle = 0;
};

}  // namespace player::drone
