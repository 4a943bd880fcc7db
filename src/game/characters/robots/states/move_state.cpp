/*
 * Walks a guard round its waypoints with two indices at work: `currentPoint` in the round, and
 * `currentPointOnAIPath` on the way to it. Reaching the end of a way calls `UpdatePoint`, which
 * sets up the wait and the next way together. A full gauge breaks off walking and waiting alike.
 */
#include "game/characters/robots/states/move_state.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/robots/point_path.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/states/move_to_player_state.h"

namespace characters::robots {

void MoveState::Enter(const core::Transition& transition) {
  const auto* move = transition.As<MoveTransition>();
  points = move ? move->Points : nullptr;
  UpdatePoint();
}

void MoveState::UpdatePoint() {
  if (!points || points->Count() == 0) {
    // With no points in `path`, whatever index is left over counts as past the end, so `Update`
    // stands still.
    path.clear();
    return;
  }
  if (!currentPoint) {
    currentPoint = points->GetNearestPoint(Position());
  } else {
    // The wait and the facing belong to the waypoint just reached, so both are read before
    // `currentPoint` moves on.
    waitTime = currentPoint->TimeWait();
    rotation = currentPoint->IsRandomRotate() ? RandomTurn() : Owner().GetNode().Forward();
    currentPoint = points->GetNextPoint(currentPoint);
  }
  UpdatePath(currentPoint->GetNode().Position());
}

void MoveState::Update() {
  Robot& robot = Owner();
  if (IsChase()) {
    robot.ChangeState<MoveToPlayerState>(
        MoveToPlayerTransition(robot.GetTarget()->playerController));
    return;
  }
  if (waitTime > 0) {
    waitTime -= engine::DeltaTime();
    Movement({}, movementData.Speed());
    Rotation(rotation);
    return;
  }
  if (currentPointOnAIPath >= static_cast<int>(path.size())) {
    // An empty round: it stands.
    Movement({}, movementData.Speed());
    return;
  }
  const engine::Vector3 point = path[currentPointOnAIPath];
  if (DistanceTo(point) <= kArrival) {
    if (++currentPointOnAIPath >= static_cast<int>(path.size())) UpdatePoint();
    return;
  }
  const engine::Vector3 direction = DirectionTo(point);
  Movement(direction, movementData.Speed());
  Rotation(direction);
}

}  // namespace characters::robots
