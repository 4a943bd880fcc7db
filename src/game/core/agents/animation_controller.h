#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace core {

/// Stands between an agent's states and the animator on the same node.
class AnimationController : public engine::Component {
 public:
  static void Describe(engine::Fields<AnimationController>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Signal<> OnAnimationEnd;  ///< A marked animation has reached its end point.
  engine::Signal<> OnAttack;        ///< A marked animation has reached its hit.
  engine::Signal<> OnStepLeft;
  engine::Signal<> OnStepRight;

  /// Found when asked for, since an agent's first state may use it before this is created.
  engine::Ref<engine::Animator> Animator() const;
  /// Clips play on the spot; only code moves an agent.
  bool IsApplyRootMotion() const { return false; }

  // `hash` is `engine::Animator::Hash` of the parameter's name.
  void SetInt(int hash, int value);
  void SetFloat(int hash, float value);
  void SetBool(int hash, bool value);
  void SetTrigger(int hash);

  // The events of clips call these by name.
  void AnimationEnd() { OnAnimationEnd(); }
  void Attack() { OnAttack(); }
  void StepLeft() { OnStepLeft(); }
  void StepRight() { OnStepRight(); }
};

}  // namespace core
