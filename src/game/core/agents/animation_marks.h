#pragma once

#include "engine/animation/animation_graph.h"

namespace core {

class AnimationController;

/// Tells the animator's `AnimationController` exactly once for each visit of an animation state:
/// when the clip reaches a point, or else when the state is left early.
class AnimationMark : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator) override;
  void OnStateUpdate(engine::Animator& animator, float normalizedTime) override;
  void OnStateExit(engine::Animator& animator) override;

 protected:
  explicit AnimationMark(void (AnimationController::*report)()) : report(report) {}

  float threshold = 0;  ///< 0 at the start of the clip, 1 at its end.

 private:
  void ReportOnce(engine::Animator& animator);

  void (AnimationController::*report)();
  bool isEnded = false;
};

/// Raises `OnAnimationEnd`, at the field "exitAnimation".
class AnimationEndSMB : public AnimationMark {
 public:
  static void Describe(engine::Fields<AnimationEndSMB>& fields);
  AnimationEndSMB();
};

/// Raises `OnAttack`, at the field "attackAnimation".
class AttackSMB : public AnimationMark {
 public:
  static void Describe(engine::Fields<AttackSMB>& fields);
  AttackSMB();
};

}  // namespace core
