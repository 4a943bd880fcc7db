#pragma once

#include "engine/scene/routine.h"
#include "game/characters/robots/states/guard_state.h"

namespace characters::robots {

/// Runs after the player for as long as it has them in sight, finding the way again every second,
/// and catches them within reach. The gauge no longer matters once the chase is on.
class MoveToPlayerState : public GuardState {
 public:
  using GuardState::GuardState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
  void Exit() override;

 private:
  static constexpr float kArrival = 1;
  /// Beyond the two capsules, in units.
  static constexpr float kReach = 1;
  static constexpr double kRepathSeconds = 1;

  engine::Routine Repath();

  engine::Ref<player::PlayerController> playerController;
  engine::RoutineHandle updatePathCorotune;
};

}  // namespace characters::robots
