#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/walking_state.h"

namespace characters {

/// Walks up to a spot that the player carries, through doors too, routing on entry, every second
/// and after each door. Within `kNear` of it, the order's callback runs, every frame until it
/// takes the character elsewhere. It waits for the level to be loaded.
class MoveToTargetState : public FollowingState {
 public:
  using FollowingState::FollowingState;

  static constexpr float kNear = 1;

  /// Takes a `MoveToTargetTransition`.
  void Enter(const core::Transition& transition) override;
  void Update() override;

 private:
  bool HasTarget() const override;
  engine::Vector3 TargetPoint() const override;

  std::optional<MoveToTargetTransition> moveToTransition;
};

}  // namespace characters
