/*
 * Follows the hover point beside the player, and is the state that the wandering and target states
 * fall back to. Each update renews the hover point and jitter on their own timers, moves and turns
 * the drone, and only then looks for a reason to leave. A target near the player comes before
 * wandering.
 */
#include "game/player/drone/states/move_state.h"

#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/drone/dron.h"
#include "game/player/drone/states/move_around_target_state.h"

namespace player::drone {

namespace {

constexpr float kShortestWait = 25, kLongestWait = 45;  ///< Seconds still before wandering.
constexpr float kJitter = 0.25f;
constexpr float kCircleReach = 4;  ///< In target sizes.

}  // namespace

// Draws the first wait here as well as in Enter, since the field starts at 0 and would otherwise
// count as run out.
MoveState::MoveState(engine::Ref<core::AgentController> agentController,
                     engine::Ref<core::AnimationController> animationController)
    : DronState(agentController, animationController) {
  UpdateTimeRandomToIdleState();
}

void MoveState::UpdateTimeRandomToIdleState() {
  timeRandomToIdleState = engine::RandomRange(kShortestWait, kLongestWait);
}

void MoveState::UpdateOffset() {
  // Shifts x and y only, so the jitter never moves the drone along the world's z axis.
  randomOffset = {engine::RandomRange(-kJitter, kJitter), engine::RandomRange(-kJitter, kJitter),
                  0};
  timerOffset = 0;
}

void MoveState::Update() {
  const engine::Ref<Dron> dron = dronController();
  const float deltaTime = engine::DeltaTime();

  timerPoint += deltaTime;
  if (timerPoint >= updatePointTime) {
    timerPoint = 0;
    dron->UpdatePoint();
  }
  timerOffset += deltaTime;
  if (timerOffset >= updateOffsetPointTime) UpdateOffset();
  randomOffsetY = {0, Bob(), 0};

  if (const engine::Ref<engine::Node> point = dron->CurrentPoint()) {
    SmoothApproach(point->Position() + randomOffset + randomOffsetY);
  }
  Rotation(dron->DirectionPath(), ShortTurn::ToPlayer, ShortTurn::ToPlayer);

  const engine::Ref<engine::Node> target = dron->Target();
  // Measured from the player, not the drone: a radius of 2 gives a reach of 8.
  if (target &&
      glm::distance(target->Position(), PlayerPosition()) <= kCircleReach * dron->Radius()) {
    agentController->ChangeState<MoveAroundTargetState>();
    return;
  }
  if (!IsPlayerStill()) {
    // Any movement restarts the whole wait, so pauses do not add up: 20 seconds still, a step and
    // 20 more do not start a wander.
    UpdateTimeRandomToIdleState();
    return;
  }
  timeRandomToIdleState -= deltaTime;
  if (timeRandomToIdleState <= 0) dron->ChangeRandomIdleState();
}

}  // namespace player::drone
