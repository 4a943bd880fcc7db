/*
 * Moves a goal round the hover point by advancing an angle each frame, and eases the drone after
 * it. The player moving or the visit's timer running out hands control to MoveState.
 */
#include "game/player/drone/states/idle_move_around_state.h"

#include <cmath>

#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/drone/dron.h"
#include "game/player/drone/states/move_state.h"

namespace player::drone {

using engine::Vector3;

// Leaves timeAngle and timerPoint as they are; only the radius and the length of the visit are
// drawn.
void IdleMoveAroundState::Enter(const core::Transition&) {
  radius = engine::RandomRange(0.6f, 1.2f);
  timerExit = engine::RandomRange(3.0f, 10.0f);
}

void IdleMoveAroundState::Update() {
  const engine::Ref<Dron> dron = dronController();
  const float deltaTime = engine::DeltaTime();

  timerExit -= deltaTime;
  timerPoint += deltaTime;
  if (timerPoint >= updatePointTime) {
    timerPoint = 0;
    dron->UpdatePoint();
  }
  // In radians: a speed of 3 gives 2 radians a second, so a full circle takes about 3.1 seconds.
  timeAngle += dron->SpeedMovement() / 1.5f * deltaTime;

  if (const engine::Ref<engine::Node> point = dron->CurrentPoint()) {
    randomOffsetY = {0, Bob(), 0};
    const Vector3 goal = point->Position() + Vector3(radius * std::cos(timeAngle), randomOffsetY.y,
                                                     radius * std::sin(timeAngle));
    const Vector3 before = Body().Position();
    SmoothApproach(goal);
    // Normalising makes the direction 1 long, so the drone turns along its way even when the goal
    // is near, at half the usual rate.
    Rotation(engine::Normalized(goal - before), ShortTurn::None, ShortTurn::ToPlayer, 0.5f);
  }

  if (!IsPlayerStill() || timerExit <= 0) agentController->ChangeState<MoveState>();
}

}  // namespace player::drone
