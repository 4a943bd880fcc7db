#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/objects/animations/animation_object.h"

namespace objects {

/// A building at work: plays the `Timeline` and the `ClipPlayer` on its node, where it has them.
class AnimationInteractiveObject : public engine::Component, public IAnimationObject {
 public:
  static void Describe(engine::Fields<AnimationInteractiveObject>& fields);

  void StartAnimation() override;
  /// Stretches the timeline to `time` seconds. Without a timeline it does nothing.
  void StartAnimation(float startTime, float time) override;
  void StopAnimation() override;
  void OnDestoyed(std::function<void()> onEnd) override;

 private:
  void ShowObjects(bool value);

  std::vector<engine::Ref<engine::Node>> animationoObjects;  ///< Shown while it plays.
};

}  // namespace objects
