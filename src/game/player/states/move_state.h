#pragma once

#include "game/player/states/player_state.h"

namespace player {

/// On foot: walking, crouching, running and using things. Every other state returns here.
class MoveState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Input(engine::Ref<core::AbstractInput> input) override;
  void Enter(const core::Transition&) override { StandUpright(); }
  void Update() override;

 private:
  void Movement();
  /// Of this frame's running.
  float SprintCost() const;
};

}  // namespace player
