/*
 * Gives the guard states their shared ways to steer, turn, follow a path and ask for a chase, and
 * holds the idle and die states. A walking state calls `UpdatePath` once, then feeds the direction
 * to the current path point into `Movement` and `Rotation` frame by frame.
 */
#include "game/characters/robots/states/guard_state.h"

#include "engine/base/values/random.h"
#include "engine/physics/capsule_mover.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/robots/robot.h"
#include "game/core/agents/animation_controller.h"
#include "game/player/animation_hashes.h"

namespace characters::robots {

using engine::Vector3;

namespace {

constexpr float kSamePoint = 1e-5f;
constexpr float kNoTurn = 1e-10f;  ///< Squared length of a direction too short to face.

}  // namespace

engine::Ref<Robot> GuardState::robotController() const { return agentController.As<Robot>(); }

Robot& GuardState::Owner() const { return *robotController(); }

Vector3 GuardState::Position() const { return Owner().GetNode().Position(); }

Vector3 GuardState::DirectionTo(Vector3 point) const {
  const Vector3 position = Position();
  // Height is taken out, so from the origin the point (3, 2, 4) gives (0.6, 0, 0.8), and a point
  // above or below can still be reached.
  point.y = position.y;
  const Vector3 offset = point - position;
  return glm::length(offset) <= kSamePoint ? Vector3() : offset / glm::length(offset);
}

float GuardState::DistanceTo(Vector3 point) const {
  const Vector3 position = Position();
  point.y = position.y;
  return glm::distance(point, position);
}

void GuardState::Movement(Vector3 direction, float speed, float forward) {
  if (animationController) {
    // This comes before the early return, so that a zero direction also stops the walking
    // animation.
    animationController->SetFloat(player::AnimationHashes::kMovementForward,
                                  glm::length(direction) * forward);
  }
  const Vector3 offset = direction * speed * engine::DeltaTime();
  if (offset == Vector3()) return;
  if (const engine::Ref<engine::CapsuleMover> mover = Owner().CharacterController()) {
    mover->Move(offset);
  } else {
    Owner().GetNode().SetPosition(Position() + offset);
  }
}

void GuardState::Rotation(Vector3 input, bool slerp) {
  // A zero direction has no facing, so the robot keeps the one it has.
  if (glm::dot(input, input) < kNoTurn) return;
  engine::Node& body = Owner().GetNode();
  const engine::Quaternion goal = engine::LookRotation(input, engine::kUp);
  // Slerp covers a share of the remaining turn: at a speed of 5 and a frame of 0.02 seconds, a
  // tenth, so the turn slows towards its end.
  body.SetRotation(slerp ? engine::Slerp(body.Rotation(), goal,
                                         movementData.RotationSpeed() * engine::DeltaTime())
                         : goal);
}

void GuardState::UpdatePath(Vector3 destination) {
  path = AIPath::GetPath(Position(), destination);
  // The path is requested from where the robot stands, so its first point is skipped if others
  // follow. For an empty path the index 0 equals the size, which callers must check before
  // reading.
  currentPointOnAIPath = path.size() > 1 ? 1 : 0;
}

Vector3 GuardState::RandomTurn() const {
  const int degrees = engine::RandomRange(0, 360);
  return engine::AngleAxis(static_cast<float>(degrees), engine::kUp) * Owner().GetNode().Forward();
}

bool GuardState::IsChase() const { return Owner().AttentionScaleIsMax(); }

// Idling never asks `IsChase`, so even a full gauge leaves the robot standing.
void IdleState::Update() { Movement({}, movementData.Speed()); }

void DieState::Enter(const core::Transition&) {
  Owner().SetAttentionScale(0);
  if (animationController) animationController->SetBool(player::AnimationHashes::kDie, true);
}

void DieState::Exit() {
  // Clearing the flag lets a robot that died and was switched off and on again return to duty.
  if (animationController) animationController->SetBool(player::AnimationHashes::kDie, false);
}

}  // namespace characters::robots
