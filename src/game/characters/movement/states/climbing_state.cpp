/*
 * Moves a character onto the player's seat and down again, in a straight line rather than over the
 * navigation mesh. `Enter` takes the order, switches the agent off and hangs the body from the
 * target. `Update` then closes in by a step a frame and, once within reach, runs the order's
 * callback. Both directions share `Exit`, which undoes what `Enter` did to parent and agent.
 */
#include "game/characters/movement/states/climbing_state.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "game/player/animation_hashes.h"

namespace characters {
namespace {

using player::AnimationHashes;

constexpr int kClimbingOn = 1;
constexpr int kClimbingDown = -1;
constexpr float kTurnRate = 2;  ///< The share of the turn made in a second.

}  // namespace

void ClimbingState::Begin(const core::Transition& transition, int leader) {
  const auto* order = transition.As<MoveToTargetTransition>();
  targetTransition.reset();
  if (order) targetTransition.emplace(*order);
  SetInt(AnimationHashes::kMovementLeader, leader);
}

// Reads the target anew each time, since it may move with the player. A frame of 0.02 s gives a
// step of 0.04 units. Without a target the answer is false, so the callback does not run.
bool ClimbingState::Climb() {
  if (!targetTransition || !targetTransition->Target()) return false;
  const engine::Vector3 target = targetTransition->Point();
  Body().SetPosition(
      engine::MoveTowards(Body().Position(), target, kClimbSpeed * engine::DeltaTime()));
  return glm::distance(Body().Position(), target) <= kReached;
}

void ClimbingState::Finish() const {
  if (!targetTransition) return;
  // The callback is copied before it runs, because it may lead to a new order that replaces the
  // one holding it.
  if (const std::function<void()> finish = targetTransition->OnFinish()) finish();
}

void ClimbingState::Exit() {
  Body().SetParent(nullptr);
  SetAgentEnabled(true);
  SetInt(AnimationHashes::kMovementLeader, 0);
}

void StartSitState::Enter(const core::Transition& transition) {
  Begin(transition, kClimbingOn);
  SetAgentStopped(true);
  SetAgentEnabled(false);
  if (targetTransition && targetTransition->Target()) Body().SetParent(targetTransition->Target());
}

void StartSitState::Update() {
  const bool isThere = Climb();
  if (!targetTransition || !targetTransition->Target()) return;

  // Right on the seat there is no way to look along, and the character keeps its heading.
  const engine::Vector3 look = targetTransition->Point() - Body().Position();
  if (glm::length(look) > 0) {
    // A frame of 0.02 s makes 0.04 of the turn that is still left, so the turning slows as it
    // nears its end.
    Body().SetRotation(engine::Slerp(Body().Rotation(), engine::LookRotation(look),
                                     kTurnRate * engine::DeltaTime()));
  }
  if (!isThere) return;
  Finish();
  SetInt(AnimationHashes::kMovementLeader, 0);
}

void EndSitState::Enter(const core::Transition& transition) {
  Begin(transition, kClimbingDown);
  if (targetTransition && targetTransition->Target()) Body().SetParent(targetTransition->Target());
  SetAgentEnabled(false);
}

void EndSitState::Update() {
  if (Climb()) Finish();
}

}  // namespace characters
