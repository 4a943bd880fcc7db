#pragma once

#include "game/core/agents/abstract_input.h"

namespace characters {

/// A character's input: it never presses or steers, so only orders move it.
class NPCInput : public core::AbstractInput {
 public:
  bool IsAction() const override { return false; }
  bool IsCrouch() const override { return false; }
  bool IsSprint() const override { return false; }
  engine::Vector2 GetMovement() const override { return {}; }
  void ResetAction() override {}
};

}  // namespace characters
