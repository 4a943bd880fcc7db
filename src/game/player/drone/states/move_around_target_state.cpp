/*
 * Works in two phases told apart by isMoveAround: the drone first flies to a point one target
 * radius beyond the target, seen from the player, and then circles it. It returns to MoveState
 * when the target is gone or the player is too far off.
 */
#include "game/player/drone/states/move_around_target_state.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/drone/dron.h"
#include "game/player/drone/states/move_state.h"

namespace player::drone {

using engine::Vector3;

namespace {

// In target sizes.
constexpr float kCircleReach = 4;
// Wider than kCircleReach, so a player at the edge does not make the drone flip between states:
// with a radius of 2 it starts circling at 8 and leaves at 12.
constexpr float kLeaveReach = 6;
constexpr float kCircleRadius = 1.5f;

// In world units, unlike the reaches above, so it does not grow with the target.
constexpr float kCircleHeight = 1.5f;

}  // namespace

void MoveAroundTargetState::Enter(const core::Transition&) {
  timeAngle = 0;
  isMoveAround = false;
}

void MoveAroundTargetState::Update() {
  const engine::Ref<Dron> dron = dronController();
  const engine::Ref<engine::Node> target = dron->Target();
  if (!target) {
    agentController->ChangeState<MoveState>();
    return;
  }
  const float r = dron->Radius();
  const Vector3 targetPosition = target->Position(), player = PlayerPosition();
  const float distance = glm::distance(targetPosition, player);
  // Not cleared until the next Enter, so circling goes on while the player is between the two
  // reaches.
  if (distance <= kCircleReach * r) isMoveAround = true;
  if (distance >= kLeaveReach * r) {
    agentController->ChangeState<MoveState>();
    return;
  }
  randomOffsetY = {0, Bob(), 0};

  const Vector3 before = Body().Position();
  Vector3 goal;
  if (isMoveAround) {
    timeAngle += dron->SpeedMovement() / 1.5f * engine::DeltaTime();
    goal = targetPosition + Vector3(kCircleRadius * r * std::cos(timeAngle),
                                    kCircleHeight + randomOffsetY.y,
                                    kCircleRadius * r * std::sin(timeAngle));
    SmoothApproach(goal);
  } else {
    // With the target at x = 10, the player at x = 0 and a radius of 2, the goal is at x = 12.
    goal = targetPosition + randomOffsetY + engine::Normalized(targetPosition - player) * r;
    SteadyApproach(goal);
  }
  Rotation(goal - before, ShortTurn::None, ShortTurn::ToInput);
}

}  // namespace player::drone
