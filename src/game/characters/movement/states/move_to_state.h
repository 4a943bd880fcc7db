#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/walking_state.h"

namespace objects {
class InsideZone;
}

namespace characters {

/// Walks to a point, through the doors of rooms on the way, turns as the order says and goes
/// idle; then the order's callback runs. It routes on entry and after each door, and holds still
/// while the character is in a conversation. Where a room that it must enter or leave has no door,
/// it waits where it is.
class MoveToState : public WalkingState {
 public:
  using WalkingState::WalkingState;

  /// Takes a `MoveToTransition`.
  void Enter(const core::Transition& transition) override;
  void Update() override;

 private:
  void UpdatePath();
  void FinishMovement();
  engine::Vector3 PlacementPoint() const override;

  std::optional<MoveToTransition> moveToTransition;
  engine::Ref<objects::InsideZone> insideZone;  ///< That of the final point; empty outdoors.
  engine::Ref<objects::InsideRoom> insideRoom;  ///< The character's, at the last routing.
};

}  // namespace characters
