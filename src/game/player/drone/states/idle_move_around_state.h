#pragma once

#include "game/player/drone/states/dron_state.h"

namespace player::drone {

/// A wander while the player stands still: circles the hover point for a few seconds.
class IdleMoveAroundState : public DronState {
 public:
  using DronState::DronState;

  void Enter(const core::Transition&) override;
  void Update() override;

  float Radius() const { return radius; }

 private:
  engine::Vector3 randomOffsetY;
  float radius = 1;  ///< Of the circle, drawn afresh on each visit.
  float timeAngle = 0;
  float updatePointTime = 5;  ///< Seconds between two hover points.
  float timerPoint = 0;
  float timerExit = 0;  ///< Seconds left of the visit.
};

}  // namespace player::drone
