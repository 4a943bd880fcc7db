/*
 * Searches for a lost player with two routines beside `Update`: `Search` lowers the gauge and
 * picks new spots, `LookAround` picks new facings. `Update` walks to the spot, then stands and
 * turns to the latest facing. An empty gauge is tested before a chase, and leaving stops both
 * routines.
 */
#include "game/characters/robots/states/search_player_state.h"

#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/states/move_to_player_state.h"

namespace characters::robots {

void SearchPlayerState::Enter(const core::Transition& transition) {
  const auto* search = transition.As<SearchPlayerTransition>();
  WalkTo(search ? search->LastPosition : Position());
  const RobotData& data = Owner().Data();
  attentionMultiplier = data.AttentionScaleLoseFirstStage();
  updatePathCorotune = Owner().StartRoutine(Search());
  updateRotationCorotune = Owner().StartRoutine(LookAround());
}

void SearchPlayerState::WalkTo(engine::Vector3 spot) {
  position = spot;
  UpdatePath(position);
  // Index 0 is the start of the way. A way of a single point is thus already at its end, and the
  // guard looks about where it stands.
  currentPointOnAIPath = 1;
}

engine::Routine SearchPlayerState::Search() {
  while (true) {
    const RobotData& data = Owner().Data();
    co_await engine::Seconds(data.TimeStandbyMode());
    Robot& robot = Owner();
    robot.SetAttentionScale(robot.AttentionScale() - attentionMultiplier);
    float radius = data.RadiusMaxView();
    // With a size of 10 and a first-stage loss of 2, a gauge of 6 falls to 4, below the half of 5:
    // the smaller radius applies to this spot, the second-stage loss from the next step on.
    if (robot.AttentionScale() < data.AttentionScaleSize() * 0.5f) {
      attentionMultiplier = data.AttentionScaleLoseSecondStage();
      radius = data.RadiusMinView();
    }
    const engine::Vector3 offset(engine::RandomRange(-radius, radius), 0,
                                 engine::RandomRange(-radius, radius));
    // The offset is taken from where the guard is now, not from where the player was lost, so the
    // search can drift. Each axis is drawn by itself, which makes the area a square.
    WalkTo(Position() + offset);
  }
}

engine::Routine SearchPlayerState::LookAround() {
  while (true) {
    co_await engine::Seconds(kLookAroundSeconds);
    rotationSearch = RandomTurn();
  }
}

void SearchPlayerState::Exit() {
  updatePathCorotune.Stop();
  updateRotationCorotune.Stop();
}

void SearchPlayerState::Update() {
  Robot& robot = Owner();
  if (robot.AttentionScale() == 0) {
    robot.ChangeStateToMoveState();
    return;
  }
  if (IsChase()) {
    robot.ChangeState<MoveToPlayerState>(
        MoveToPlayerTransition(robot.GetTarget()->playerController));
    return;
  }
  const int count = static_cast<int>(path.size());
  if (currentPointOnAIPath < count) {
    const engine::Vector3 point = path[currentPointOnAIPath];
    // The index moves on only within `kArrival`. At a point before the last, the guard still heads
    // for the old `point` this frame.
    if (DistanceTo(point) <= kArrival && ++currentPointOnAIPath >= count) {
      Movement({}, movementData.Speed());
      Rotation(rotationSearch);
      return;
    }
    const engine::Vector3 direction = DirectionTo(point);
    Movement(direction, movementData.Speed());
    Rotation(direction);
    return;
  }
  Movement({}, movementData.Speed());
  Rotation(rotationSearch);
}

}  // namespace characters::robots
