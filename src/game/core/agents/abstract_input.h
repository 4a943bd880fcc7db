#pragma once

#include "engine/scene/component.h"

namespace core {

/// What drives an agent: the player's fingers, or a character's mind.
class AbstractInput : public engine::Component {
 public:
  /// Whether the action button has been pressed.
  virtual bool IsAction() const = 0;
  virtual bool IsCrouch() const = 0;
  virtual bool IsSprint() const = 0;
  /// The direction of the stick.
  virtual engine::Vector2 GetMovement() const = 0;
  /// Uses up the press of the action button.
  virtual void ResetAction() = 0;
};

}  // namespace core
