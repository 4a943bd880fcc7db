/*
 * Takes a robot to its charger and then counts down its charge. The robot's `IsCharger` flag
 * splits the update into these two phases: it is false on entry, set on arrival and cleared again
 * on exit.
 */
#include "game/characters/robots/states/charger_state.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/states/move_to_player_state.h"

namespace characters::robots {

void ChargerState::Enter(const core::Transition& transition) {
  const auto* charge = transition.As<ChargerTransition>();
  currentPoint = charge ? charge->Point : nullptr;
  timeCharge = charge ? charge->TimeCharge : 0;
  // Without a charger the destination is the robot's own position, so it charges where it stands.
  UpdatePath(currentPoint ? currentPoint->Position() : Position());
  Owner().SetCharger(false);
}

void ChargerState::Exit() { Owner().SetCharger(false); }

void ChargerState::Update() {
  Robot& robot = Owner();
  if (robot.IsCharger()) {
    timeCharge -= engine::DeltaTime();
    if (currentPoint) Rotation(currentPoint->Forward());
    if (timeCharge <= 0) robot.ChangeStateToMoveState();
    return;
  }
  if (IsChase()) {
    // The robot's `IsMoveCharger` flag is still set here, so its next return to duty leads back to
    // this state.
    robot.ChangeState<MoveToPlayerState>(
        MoveToPlayerTransition(robot.GetTarget()->playerController));
    return;
  }
  if (currentPointOnAIPath < static_cast<int>(path.size())) {
    const engine::Vector3 point = path[currentPointOnAIPath];
    if (DistanceTo(point) > kArrival) {
      const engine::Vector3 direction = DirectionTo(point);
      Movement(direction, movementData.Speed());
      Rotation(direction);
      return;
    }
    ++currentPointOnAIPath;
    // Past the last point the code falls through and arrives in the same frame.
    if (currentPointOnAIPath < static_cast<int>(path.size())) return;
  }
  Movement({}, movementData.Speed());
  robot.SetMoveCharger(false);
  robot.SetCharger(true);
  // `UpdateAttention` then holds the gauge at 0 for as long as `IsCharger` is set.
  robot.SetAttentionScale(0);
}

}  // namespace characters::robots
