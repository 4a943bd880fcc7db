#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/walking_state.h"

namespace characters {

/// Follows the player, through doors too, and halts within `kNear` of them. It routes on entry,
/// every second and after each door, and after each routing the order's callback saves the
/// character. It waits for the level to be loaded, and never ends by itself.
class MoveToPlayerState : public FollowingState {
 public:
  using FollowingState::FollowingState;

  static constexpr float kNear = 4;

  /// Takes a `MoveToPlayerTransition`.
  void Enter(const core::Transition& transition) override;
  /// A player that has gone is replaced by the one there is now.
  void Update() override;

 private:
  bool HasTarget() const override;
  engine::Vector3 TargetPoint() const override;
  void OnRouted() override;

  std::optional<MoveToPlayerTransition> moveToTransition;
};

}  // namespace characters
