#pragma once

#include <functional>

namespace objects {

/// How a world object looks while it is worked on, and as it goes. It is a component beside it.
class IAnimationObject {
 public:
  virtual void StartAnimation() = 0;
  /// Plays an animation of `time` seconds, as if `startTime` of them had passed.
  virtual void StartAnimation(float startTime, float time) = 0;
  virtual void StopAnimation() = 0;
  /// Plays the destruction, and then calls `onEnd` unless it is empty.
  virtual void OnDestoyed(std::function<void()> onEnd) = 0;

 protected:
  ~IAnimationObject() = default;
};

}  // namespace objects
