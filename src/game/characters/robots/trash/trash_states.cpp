#include "game/characters/robots/trash/trash_states.h"

#include "engine/physics/capsule_mover.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/characters/robots/trash/trash_robot.h"
#include "game/core/agents/animation_controller.h"
#include "game/objects/factory/trash_robots.h"
#include "game/player/animation_hashes.h"
#include "game/player/movement_data.h"

namespace characters::robots {
namespace {

using engine::Ref;
using engine::Vector3;
using player::AnimationHashes;

constexpr float kPointReach = 1.0f;      ///< Nearer than this, a path point counts as reached.
constexpr float kStandingStill = 1e-5f;  ///< Nearer than this, there is no way to go.
constexpr float kStillTurn = 1e-10f;     ///< A squared length below which there is no way to face.
/// The push down that keeps it on the ground, in units a second: as hard as the mover takes.
const Vector3 kGroundPush{0, -100, 0};
constexpr double kPauseAfterDrop = 1.0;  ///< Seconds it stands by its pile before it leaves.
/// Getting less than this share of its way for `kBlockedTime` s, it is held up by someone in its
/// way, such as another robot coming the other way: it then keeps to one side for `kDodgeTime` s.
constexpr float kBlockedShare = 0.3f;
constexpr float kBlockedTime = 0.3f;
constexpr float kDodgeTime = 0.8f;
/// The share of its slow way that has to lie to its left for it to dodge that way.
constexpr float kSlip = 0.5f;
/// Held up this near to its last point, along the ground, it has got as near as it can: a pile or
/// another robot stands on the point, and it would push against it for good.
constexpr float kHeldReach = 2.0f;
/// Held up further than this off the stretch of its path that it is on, along the ground, it has
/// been pushed aside, as two robots that dodge each other by a container do: the way straight to
/// its next point may then run into what it was pushed behind, and it finds a new one from there.
constexpr float kOffPath = 1.0f;

/// How far `point` lies from the stretch between `from` and `to`, along the ground.
float DistanceFromStretch(Vector3 point, Vector3 from, Vector3 to) {
  const Vector3 flatPoint = engine::Flat(point);
  const Vector3 start = engine::Flat(from);
  const Vector3 stretch = engine::Flat(to) - start;
  const float length = glm::dot(stretch, stretch);
  const float along =
      length > 0 ? glm::clamp(glm::dot(flatPoint - start, stretch) / length, 0.0f, 1.0f) : 0.0f;
  return glm::distance(flatPoint, start + along * stretch);
}

engine::Routine LeaveAfterDrop(Ref<TrashRobot> robot, Ref<engine::Node> endPoint) {
  co_await engine::Seconds(kPauseAfterDrop);
  robot->ChangeState<MoveToExitState>(MoveToExitTransition(endPoint));
}

}  // namespace

Ref<TrashRobot> TrashRobotState::RobotController() const {
  return agentController.As<TrashRobot>();
}

void TrashRobotState::UpdatePath(const engine::Node& point) {
  FindPath(point.Position());
  wanted = blockedFor = dodgeFor = 0;
  isHeldUp = false;
}

void TrashRobotState::FindPath(Vector3 end) {
  path = AIPath::GetPath(agentController->GetNode().Position(), end);
  currentPointOnAIPath = path.size() > 1 ? 1 : 0;
}

bool TrashRobotState::IsOffPath() const {
  if (currentPointOnAIPath < 1 || currentPointOnAIPath >= std::ssize(path)) return false;
  return DistanceFromStretch(agentController->GetNode().Position(), path[currentPointOnAIPath - 1],
                             path[currentPointOnAIPath]) > kOffPath;
}

void TrashRobotState::FollowPath() {
  const Ref<TrashRobot> robot = RobotController();
  if (!robot || currentPointOnAIPath >= std::ssize(path)) return;
  const bool isDialogue = robot->IsDialogue();
  const Vector3 toPoint = path[currentPointOnAIPath] - robot->GetNode().Position();
  const float distance = glm::length(toPoint);
  if (distance <= kPointReach && !isDialogue) {
    if (++currentPointOnAIPath >= std::ssize(path)) OnPathEnd();
    return;
  }
  const Vector3 direction =
      distance <= kStandingStill || isDialogue ? Vector3() : toPoint / distance;
  const Vector3 heading = Around(direction);
  const bool isLastPoint = currentPointOnAIPath == std::ssize(path) - 1;
  if (isHeldUp && isLastPoint && glm::length(engine::Flat(toPoint)) <= kHeldReach) {
    currentPointOnAIPath = static_cast<int>(path.size());
    OnPathEnd();
    return;
  }
  if (isHeldUp && IsOffPath()) {
    // The new path leads round what held it up, and a dodge would take it off again.
    FindPath(path.back());
    dodgeFor = 0;
    return;
  }
  Movement(heading);
  Rotation(heading, true);
}

Vector3 TrashRobotState::Around(Vector3 direction) {
  const float frame = engine::DeltaTime();
  const Vector3 here = engine::Flat(agentController->GetNode().Position());
  const Vector3 step = here - lastPosition;
  const float moved = glm::length(step);
  lastPosition = here;
  // Held up while it meant to roll: the last frame's way, against what it asked for.
  const bool isHeld = wanted > 0 && moved < kBlockedShare * wanted;
  blockedFor = isHeld ? blockedFor + frame : 0;
  isHeldUp = blockedFor >= kBlockedTime;
  if (isHeldUp) {
    blockedFor = 0;
    dodgeFor = kDodgeTime;
    // Sliding slowly along a wall that it has cut a corner into, it keeps on the way it slides,
    // which leads round the corner. Else both of two that meet head-on turn to their own right,
    // and so pass each other.
    const Vector3 lastRight{lastWay.z, 0, -lastWay.x};
    dodgeSide = glm::dot(step, lastRight) < -kSlip * moved ? -1.0f : 1.0f;
  }
  const Vector3 flat = engine::Flat(direction);
  wanted = glm::length(flat) * movementData.Speed() * frame;
  lastWay = flat;
  if (dodgeFor <= 0 || glm::dot(flat, flat) < kStillTurn) return direction;
  dodgeFor -= frame;
  const Vector3 right{flat.z, 0, -flat.x};
  return glm::normalize(flat + dodgeSide * right);
}

void TrashRobotState::Movement(Vector3 direction) {
  animationController->SetFloat(AnimationHashes::kMovementForward, glm::length(direction));
  const Ref<engine::CapsuleMover> mover = RobotController()->Mover();
  if (!mover) return;
  const float frame = engine::DeltaTime();
  mover->Move(direction * movementData.Speed() * frame);
  mover->Move(kGroundPush * frame);
}

void TrashRobotState::Rotation(Vector3 input, bool slerp) {
  // It stays upright on a slope: only the way along the ground is faced.
  const Vector3 heading = engine::Flat(input);
  if (glm::dot(heading, heading) < kStillTurn) return;
  engine::Node& body = agentController->GetNode();
  const engine::Quaternion target = engine::LookRotation(heading, engine::kUp);
  body.SetRotation(slerp ? engine::Slerp(body.Rotation(), target,
                                         movementData.RotationSpeed() * engine::DeltaTime())
                         : target);
}

// MoveTrashState

void MoveTrashState::Enter(const core::Transition& transition) {
  const auto& order = dynamic_cast<const MoveTrashTransition&>(transition);
  startPoint = order.StartPoint();
  pointMove = order.PointMove();
  trash = order.Trash();
  path.clear();
  currentPointOnAIPath = 0;
  if (pointMove) UpdatePath(*pointMove);
}

void MoveTrashState::OnPathEnd() {
  agentController->ChangeState<DropTrashState>(MoveTrashTransition(startPoint, pointMove, trash));
}

// DropTrashState

void DropTrashState::Enter(const core::Transition& transition) {
  const auto& order = dynamic_cast<const MoveTrashTransition&>(transition);
  startPoint = order.StartPoint();
  pointMove = order.PointMove();
  trash = order.Trash();
  animationController->SetFloat(AnimationHashes::kMovementForward, 0);
  animationController->SetTrigger(AnimationHashes::kDropTrash);
  animationController->OnAnimationEnd.Add(this, &DropTrashState::OnAnimationEnd);
}

void DropTrashState::OnAnimationEnd() {
  animationController->OnAnimationEnd.Remove(this, &DropTrashState::OnAnimationEnd);
  const Ref<TrashRobot> robot = RobotController();
  if (!robot) return;
  if (const Ref<objects::TrashRobots> spawner = robot->TrashRobots()) {
    spawner->PlacePile(trash, pointMove);
  }
  robot->StartRoutine(LeaveAfterDrop(robot, startPoint));
}

// MoveToExitState

void MoveToExitState::Enter(const core::Transition& transition) {
  endPoint = dynamic_cast<const MoveToExitTransition&>(transition).EndPoint();
  path.clear();
  currentPointOnAIPath = 0;
  if (endPoint) UpdatePath(*endPoint);
}

void MoveToExitState::OnPathEnd() { RobotController()->Remove(); }

}  // namespace characters::robots
