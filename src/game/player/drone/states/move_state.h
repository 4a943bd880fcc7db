#pragma once

#include "game/player/drone/states/dron_state.h"

namespace player::drone {

/// Beside the player: follows a hover point with a jitter and a bob, faces along the way to the
/// target, and starts to wander once the player has stood still for a while.
class MoveState : public DronState {
 public:
  MoveState(engine::Ref<core::AgentController> agentController,
            engine::Ref<core::AnimationController> animationController);

  void Enter(const core::Transition&) override { UpdateTimeRandomToIdleState(); }
  void Update() override;
  void Exit() override { UpdateTimeRandomToIdleState(); }

  /// Seconds of standing still left before the drone wanders off.
  float TimeRandomToIdleState() const { return timeRandomToIdleState; }

 private:
  void UpdateTimeRandomToIdleState();
  void UpdateOffset();

  engine::Vector3 randomOffset;
  engine::Vector3 randomOffsetY;
  float updatePointTime = 10;       ///< Seconds between two hover points,
  float updateOffsetPointTime = 2;  ///< and between two jitters.
  float timerPoint = 0;
  float timerOffset = 0;
  float timeRandomToIdleState = 0;
};

}  // namespace player::drone
