#pragma once

#include "engine/scene/component.h"
#include "game/objects/animations/animation_object.h"

namespace objects {

/// Lowers the node by two units in the course of a second.
engine::Routine SinkIntoGround(engine::Ref<engine::Node> node);

/// Shows nothing of the work, and sinks into the ground at the end.
class AnimationDestructionObject : public engine::Component, public IAnimationObject {
 public:
  void StartAnimation() override {}
  void StartAnimation(float /*startTime*/, float /*time*/) override {}
  void StopAnimation() override {}
  void OnDestoyed(std::function<void()> onEnd) override { StartRoutine(IEDead(std::move(onEnd))); }

 protected:
  virtual engine::Routine IEDead(std::function<void()> onEnd);
};

}  // namespace objects
