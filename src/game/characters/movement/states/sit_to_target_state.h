#pragma once

#include <optional>

#include "game/characters/movement/npc_transitions.h"
#include "game/characters/movement/states/npc_state.h"

namespace characters {

/// Sits on the player's `sitPoint`, which carries the character along, with its agent off.
class SitToTargetState : public NPCState {
 public:
  using NPCState::NPCState;

  /// Takes a `SitToTargetTransition`, and puts the character on the seat at once.
  void Enter(const core::Transition& transition) override;
  void Update() override {}
  void Exit() override;

 private:
  std::optional<SitToTargetTransition> targetTransition;
};

}  // namespace characters
