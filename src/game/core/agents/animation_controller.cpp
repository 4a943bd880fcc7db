/*
 * Passes animation parameters from an agent's states to the animator on the same node, and offers
 * that node's clip events as named actions in the other direction. The setters look the animator
 * up anew and dereference it at once, so the node must hold both components.
 */
#include "game/core/agents/animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/fields/fields.h"

namespace core {

ENGINE_REGISTER(AnimationController);

// Clip events refer to the quoted names, so a method can be renamed freely but its string can't.
void AnimationController::Describe(engine::Fields<AnimationController>& fields) {
  fields.Action("AnimationEnd", &AnimationController::AnimationEnd);
  fields.Action("Attack", &AnimationController::Attack);
  fields.Action("StepLeft", &AnimationController::StepLeft);
  fields.Action("StepRight", &AnimationController::StepRight);
}

void AnimationController::Validate(engine::Problems& problems) const {
  if (!Animator()) problems.push_back("it needs an Animator on the same node");
}

engine::Ref<engine::Animator> AnimationController::Animator() const {
  return GetComponent<engine::Animator>();
}

void AnimationController::SetInt(int hash, int value) { Animator()->SetInt(hash, value); }

void AnimationController::SetFloat(int hash, float value) { Animator()->SetFloat(hash, value); }

void AnimationController::SetBool(int hash, bool value) { Animator()->SetBool(hash, value); }

void AnimationController::SetTrigger(int hash) { Animator()->SetTrigger(hash); }

}  // namespace core
