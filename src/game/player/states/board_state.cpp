/*
 * Moves the player on the hoverboard, either by hand or along a path to the drone's target or
 * build zone. Each Update picks one of the two, turns and moves the body, passes the result to the
 * animation, and last tests whether the ride is over. Both ways share Rotation and Movement, which
 * read the lean and the `movement` kept between frames. Enter and Exit switch the board, its
 * animation and the auto-move button on and off together.
 */
#include "game/player/states/board_state.h"

#include "engine/physics/capsule_mover.h"
#include "engine/scene/time.h"
#include "game/characters/movement/ai_path.h"
#include "game/core/agents/animation_controller.h"
#include "game/core/event_bus.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/build_collider.h"
#include "game/player/animation_hashes.h"
#include "game/player/drone/dron.h"
#include "game/player/gear/board_controller.h"
#include "game/player/input/input_manager.h"
#include "game/player/input/player_input.h"
#include "game/player/movement_data.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace player {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A steady pull, not an acceleration: Movement applies it in full even when the board stands
// still.
constexpr float kFallSpeed = 6;
constexpr float kFullLean = 30;  ///< Degrees.
constexpr float kLeanRate = 2;   ///< At which the lean follows the drag, a second.

constexpr float kPathSeconds = 0.5f;   ///< How long a path is trusted.
constexpr float kCornerReach = 1.5f;   ///< From this near, it heads for the next point.
constexpr float kPlainTargetSize = 1;  ///< The radius of a target that has no footprint.
constexpr float kArrivalDistance = 1;  ///< From the target's edge.

void ShowAutoMoveButton(bool value) {
  core::EventBus::RaiseEvent(&events::IAutoMoveHandler::SetActive, value);
}

}  // namespace

void BoardState::Enter(const core::Transition&) {
  animationController->SetBool(AnimationHashes::IsSkate, true);
  Player().Board()->SetActive(true);
  // Makes the stored path count as expired, so the first automatic frame finds a new one.
  timeUpdatePath = kPathSeconds;
  ShowAutoMoveButton(true);
}

// Also ends automatic riding, so the switch does not outlast the ride.
void BoardState::Exit() {
  StandUpright();
  ShowAutoMoveButton(false);
  InputManager::SetAutoMove(false);
  animationController->SetBool(AnimationHashes::IsSkate, false);
  Player().Board()->SetActive(false);
}

void BoardState::Update() {
  if (InputManager::AutoMove()) {
    SteerCamera(Body().Forward());
    // Stands in for a stick held forward. It has to be set before AutoMovement, whose call to
    // Movement takes the speed from it.
    movement = engine::kForward;
    AutoMovement();
  } else {
    const Quaternion space = YawOf(Controls().CameraDirection());
    CameraRotation(space, movement);
    Rotation(space);
    Movement(space);
  }

  const Vector3 pose = BlendAnimation({directionRotate, 0, movement.z});
  animationController->SetFloat(AnimationHashes::MovementForward, pose.z);
  animationController->SetFloat(AnimationHashes::MovementRight, pose.x);

  if (isCrouch || !isSprint || isAction || !HasHoverboard()) Dismount();
}

void BoardState::Dismount() const {
  ResetJoystick();
  Player().ChangeState<MoveState>();
}

void BoardState::Rotation(Quaternion space) {
  directionRotate = engine::Lerp(directionRotate, -Controls().CameraInput().y,
                                 kLeanRate * engine::SmoothDeltaTime());
  const Vector3 heading = engine::EulerAngles(engine::LookRotation(space * engine::kForward));
  TurnTo(engine::Euler(heading.x, heading.y, kFullLean * directionRotate));
}

void BoardState::Movement(Quaternion space) const {
  const Vector3 drive = space * engine::kForward * movement.z * Speeds().HoverSpeed();
  Player().CharacterController()->Move((drive - engine::kUp * kFallSpeed) *
                                       engine::SmoothDeltaTime());
}

void BoardState::AutoMovement() {
  // Comes before the test for an empty path, because this call is also what renews the path.
  const float targetRadius = TrackTarget();
  if (path.empty()) {
    InputManager::SetAutoMove(false);
    ShowAutoMoveButton(true);  // It stays, and takes its switched-off look.
    return;
  }

  const Quaternion heading = engine::LookRotation(path[currentPathIndex] - Body().Position());
  Rotation(heading);
  Movement(heading);

  // Measured to the end of the path, less the target's radius: with a radius of 3 the ride ends
  // within 4 of that point.
  if (glm::distance(path.back(), Body().Position()) - targetRadius < kArrivalDistance) {
    Dismount();
    InputManager::SetSprint(false);
  }
}

// Renews the path and gives the target's radius in one go. The drone's target goes before its
// build zone, and with neither the path is left as it was.
float BoardState::TrackTarget() {
  const engine::Ref<Dron> dron = Player().GetDron();
  if (!dron) return kPlainTargetSize;

  if (const engine::Ref<engine::Node> target = dron->Target()) {
    UpdatePath(target->Position());
    const auto footprint = target->Get<objects::BuildCollider>();
    return footprint ? footprint->Radius() : kPlainTargetSize;
  }
  if (const engine::Ref<objects::BuildZone> zone = dron->GetBuildZone()) {
    UpdatePath(zone->GetNode().Position());
    // A zone counts as wide as the length of its size, so 3 by 4 gives 5.
    return glm::length(zone->Size());
  }
  return kPlainTargetSize;
}

void BoardState::UpdatePath(Vector3 target) {
  timeUpdatePath += engine::DeltaTime();
  if (timeUpdatePath >= kPathSeconds) {
    path = characters::AIPath::GetSmoothPath(Body().Position(), target);
    timeUpdatePath = 0;
    // An index from the old path could lie past the end of the new one.
    currentPathIndex = 0;
  }

  // Keeps the index on a real point: an empty path is not read, and the last point stays current.
  // With 3 points it stops at 2.
  const bool hasNext = currentPathIndex + 1 < std::ssize(path);
  if (hasNext && glm::distance(path[currentPathIndex], Body().Position()) < kCornerReach) {
    ++currentPathIndex;
  }
}

}  // namespace player
