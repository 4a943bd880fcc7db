/*
 * Follows a path found once, on entering, and then turns on the spot. `currentPoint` is the
 * progress: below the path's size the player walks to that point, and at the size only the turning
 * is left. Each way out leads to MoveState.
 */
#include "game/player/states/move_to_state.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/player/movement_data.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace player {
namespace {

constexpr float kPointReach = 0.1f;
constexpr float kPace = 0.5f;        ///< Of the walking speed.
constexpr float kLookTolerance = 5;  ///< Square degrees.

}  // namespace

void MoveToState::Enter(const core::Transition& transition) {
  currentPoint = 0;
  path.clear();
  if (const auto* order = transition.As<MoveToTransition>()) {
    path = characters::AIPath::GetPath(Body().Position(), order->point);
    directionLook = order->directionLook;
  }
}

void MoveToState::Input(engine::Ref<core::AbstractInput> input) {
  PlayerState::Input(input);
  if (movement != engine::Vector3()) Player().ChangeState<MoveState>();
}

void MoveToState::Update() {
  // Reached both when no path was found and when the transition was no MoveToTransition, as Enter
  // cleared the old path.
  if (path.empty()) {
    engine::LogError("{} dont find path", Body().Name());
    return Player().ChangeState<MoveState>();
  }
  if (currentPoint < std::ssize(path)) return FollowPath();

  Face(directionLook);
  if (IsLookAt(directionLook)) Player().ChangeState<MoveState>();
}

void MoveToState::FollowPath() {
  const engine::Vector3 way = engine::Flat(path[currentPoint] - Body().Position());
  const float distance = glm::length(way);
  if (distance <= kPointReach) {
    // The next point waits for the next frame. After the last one the walking animation has to be
    // stilled, or it would play on during the turn.
    if (++currentPoint < std::ssize(path)) return;
    Player().SetAnimationDirection({});
    AnimateWalk({});
    return;
  }

  // A slow frame must not step over the point, and back over it in the next.
  const float speed = std::min(Speeds().Speed() * kPace, distance / engine::SmoothDeltaTime());
  // The distance is above kPointReach here, so it can be divided by.
  AnimateWalk(way / distance * kPace);
  Walk(way / distance, speed);
  Face(way);
}

bool MoveToState::IsLookAt(engine::Vector3 direction) const {
  const engine::Vector3 heading = engine::Normalized(engine::Flat(direction));
  // A direction that is zero once flattened gives nothing to turn to, so the walk counts as done.
  if (heading == engine::Vector3()) return true;

  const float angle = engine::Angle(Body().Rotation(), engine::LookRotation(heading));
  // The angle is squared to drop its sign, so the limit is about 2.2 degrees: 2 gives 4 and
  // passes, 3 gives 9 and does not.
  return angle * angle <= kLookTolerance;
}

}  // namespace player
