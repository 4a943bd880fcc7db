#pragma once

#include "engine/scene/routine.h"
#include "game/characters/robots/states/guard_state.h"

namespace characters::robots {

/// Walks to where it lost the player and looks about, while the gauge runs down: each
/// `TimeStandbyMode` seconds it drops, faster once below half, and a new spot nearby is searched.
/// With the gauge empty it goes back to duty; full again, it gives chase.
class SearchPlayerState : public GuardState {
 public:
  using GuardState::GuardState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  static constexpr float kArrival = 0.5f;
  static constexpr double kLookAroundSeconds = 1;

  engine::Routine Search();
  engine::Routine LookAround();
  void WalkTo(engine::Vector3 spot);

  engine::Vector3 position;        ///< The spot searched.
  engine::Vector3 rotationSearch;  ///< Where it looks once there; zero until it first looks.
  engine::RoutineHandle updatePathCorotune;
  engine::RoutineHandle updateRotationCorotune;
  float attentionMultiplier = 0;  ///< Taken off the gauge at each step.
};

}  // namespace characters::robots
