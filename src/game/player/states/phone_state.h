#pragma once

#include "game/core/agents/animation_controller.h"
#include "game/player/animation_hashes.h"
#include "game/player/states/player_state.h"

namespace player {

/// Holds the player still during a phone call. The phone enters it and leaves it.
class PhoneState : public PlayerState {
 public:
  using PlayerState::PlayerState;

  void Enter(const core::Transition&) override {
    animationController->SetBool(AnimationHashes::kPhone, true);
  }
  void Update() override {}
  void Exit() override { animationController->SetBool(AnimationHashes::kPhone, false); }
};

}  // namespace player
