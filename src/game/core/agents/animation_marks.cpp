/*
 * Turns the progress of an animation state into a single call on the controller beside the
 * animator. Entering arms the mark; the first update at or past the threshold fires it, or else
 * the exit does. The subclasses differ only in the method they pass and the name of their
 * threshold field.
 */
#include "game/core/agents/animation_marks.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"
#include "game/core/agents/animation_controller.h"

namespace core {

ENGINE_REGISTER(AnimationEndSMB);
ENGINE_REGISTER(AttackSMB);

void AnimationMark::OnStateEnter(engine::Animator&) { isEnded = false; }

void AnimationMark::OnStateUpdate(engine::Animator& animator, float normalizedTime) {
  if (normalizedTime >= threshold) ReportOnce(animator);
}

// With a threshold of 0.8, a state left at 0.4 reports here, so a listener waiting for the end or
// the hit still hears of it.
void AnimationMark::OnStateExit(engine::Animator& animator) { ReportOnce(animator); }

void AnimationMark::ReportOnce(engine::Animator& animator) {
  // The flag is set before the call, so a listener that makes the animator leave this state can't
  // cause a second report.
  if (std::exchange(isEnded, true)) return;
  // A figure on show, as in the character creator, has no controller.
  if (const auto controller = animator.GetComponent<AnimationController>()) {
    std::invoke(report, *controller);
  }
}

AnimationEndSMB::AnimationEndSMB() : AnimationMark(&AnimationController::AnimationEnd) {}

void AnimationEndSMB::Describe(engine::Fields<AnimationEndSMB>& fields) {
  fields.Required("exitAnimation", &AnimationEndSMB::threshold);
}

AttackSMB::AttackSMB() : AnimationMark(&AnimationController::Attack) {}

void AttackSMB::Describe(engine::Fields<AttackSMB>& fields) {
  fields.Required("attackAnimation", &AttackSMB::threshold);
}

}  // namespace core
