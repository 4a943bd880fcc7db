#pragma once

#include "engine/base/values/math.h"
#include "game/characters/movement/states/npc_state.h"

namespace characters {

/// Stands idle. It would walk where the input's stick points, but a character's input has none.
class MoveState : public NPCState {
 public:
  using NPCState::NPCState;

  /// Halts the agent where the character stands.
  void Enter(const core::Transition& transition) override;
  void Input(engine::Ref<core::AbstractInput> input) override;
  void Update() override;

 private:
  engine::Vector3 movement;  ///< The stick, as (x, 0, y).
};

}  // namespace characters
