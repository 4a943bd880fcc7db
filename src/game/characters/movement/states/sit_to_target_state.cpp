/*
 * Seats a character at once and sets it free on leaving. `Enter` switches the agent off before it
 * moves the body, so that the two do not compete for its position, and `Exit` detaches the body
 * before the agent takes over again.
 */
#include "game/characters/movement/states/sit_to_target_state.h"

#include "engine/scene/node.h"
#include "game/player/animation_hashes.h"

namespace characters {

using player::AnimationHashes;

void SitToTargetState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<SitToTargetTransition>();
  targetTransition.reset();
  if (order) targetTransition.emplace(*order);

  SetAgentEnabled(false);
  SetFloat(AnimationHashes::kMovementForward, 0);
  SetBool(AnimationHashes::kSit, true);
  const engine::Ref<engine::Node> seat = targetTransition ? targetTransition->Target() : nullptr;
  // Without a seat the character still takes the sitting pose, but stays where it is.
  if (!seat) return;
  Body().SetPosition(seat->Position());
  Body().SetRotation(seat->Rotation());
  Body().SetParent(seat);
}

void SitToTargetState::Exit() {
  SetBool(AnimationHashes::kSit, false);
  Body().SetParent(nullptr);
  SetAgentEnabled(true);
}

}  // namespace characters
