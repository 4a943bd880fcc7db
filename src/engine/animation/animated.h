#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that moves things between the updates and the late updates, drawn or not.
/// It costs nothing while it is at rest.
class Animated : public Component {
 protected:
  /// What runs in a later pass has the last word on a pose.
  enum class Pass { Figures, Timelines };

  /// Whether `Animate` is called each frame, for as long as the component is enabled.
  bool IsAnimating() const { return isAnimating; }
  void SetAnimating(bool value);

  virtual void Animate() = 0;
  virtual Pass GetPass() const { return Pass::Figures; }

 private:
  friend class AnimationSystem;

  bool isAnimating = false;
  bool isKnownToSystem = false;
};

}  // namespace engine
