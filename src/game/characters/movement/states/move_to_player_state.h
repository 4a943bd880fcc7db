#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/walking_state.h"

namespace characters {

/// Follows the player, through doors too, and halts within `kNear` of them. It routes on entry,
/// every second and after each door, and after each routing the order's callback saves the
/// character. It waits for the level to be loaded, and never ends by itself. Left behind by more
/// than `kCatchUp`, it jogs until it is within `kWalkAgain` again.
class MoveToPlayerState : public FollowingState {
 public:
  using FollowingState::FollowingState;

  static constexpr float kNear = 4;
  static constexpr float kCatchUp = 7.5f;
  static constexpr float kWalkAgain = 5.5f;
  /// A jog's pace over a walk's, as the figures' strides are made.
  static constexpr float kJogPace = 2.5f;

  /// Takes a `MoveToPlayerTransition`.
  void Enter(const core::Transition& transition) override;
  /// A player that has gone is replaced by the one there is now.
  void Update() override;
  void Exit() override;

 private:
  bool HasTarget() const override;
  engine::Vector3 TargetPoint() const override;
  void OnRouted() override;
  /// Jogs or walks as far behind as it is.
  void KeepPace(float gap);

  std::optional<MoveToPlayerTransition> moveToTransition;
  bool isJogging = false;
};

}  // namespace characters
