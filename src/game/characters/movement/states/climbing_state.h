#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/npc_state.h"

namespace characters {

/// Climbing onto the player's seat or down from it: the character hangs from the target, which the
/// player carries, with its agent off, and closes in on it at `kClimbSpeed`. Within `kReached` the
/// order's callback runs. Leaving the state, however early, sets the character free with its agent
/// on, and "Leader" back at 0.
class ClimbingState : public NPCState {
 public:
  using NPCState::NPCState;

  static constexpr float kClimbSpeed = 2;  ///< Units a second.
  static constexpr float kReached = 0.1f;

  void Exit() override;

 protected:
  /// Stores a `MoveToTargetTransition`, and sets "Leader".
  void Begin(const core::Transition& transition, int leader);
  /// A frame's climb. Gives whether the character has come to the target.
  bool Climb();
  void Finish() const;

  std::optional<MoveToTargetTransition> targetTransition;
};

/// Climbs from where the character stands onto the player's `sitPoint`, turning as it goes.
class StartSitState : public ClimbingState {
 public:
  using ClimbingState::ClimbingState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
};

/// Climbs down to the player's `startSitPoint`.
class EndSitState : public ClimbingState {
 public:
  using ClimbingState::ClimbingState;

  void Enter(const core::Transition& transition) override;
  void Update() override;
};

}  // namespace characters
