#include "game/player/camera/camera_collision.h"

#include <array>

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace player {
namespace {

using engine::Vector3;

/// The rate at which the camera closes in on an obstacle, a second. Faster than it eases out, so
/// that it is in front of the obstacle by the time that the obstacle is in the way.
constexpr float kPullInRate = 18;
/// How far beside the line of sight an obstacle starts the camera closing in.
constexpr float kFeelerSpread = 0.8f;
/// What a feeler meets nearer to the player's head than this stands beside the player, not between
/// them and the camera: closing in ahead of it would only put the camera into the player's face.
constexpr float kBesideThePlayer = 1.0f;
/// Nearer to the player than this, the camera looks for more room higher up.
constexpr float kRoomToSee = 2.2f;
/// The swings up that are tried, in degrees, and the steepest view that any of them gives.
constexpr std::array kLifts{0.0f, 15.0f, 30.0f, 45.0f, 60.0f};
constexpr float kSteepestView = 80;
/// The rate at which the swing follows the room, a second.
constexpr float kLiftRate = 5;

/// Moves `value` towards `goal` with a speed that changes smoothly, and never past it: a critically
/// damped spring of that rate, a second.
void Approach(float& value, float& speed, float goal, float rate, float deltaTime) {
  const float step = rate * deltaTime;
  const float decay = 1 / (1 + step + 0.48f * step * step + 0.235f * step * step * step);
  const float away = value - goal;
  const float pull = (speed + rate * away) * deltaTime;
  speed = (speed - rate * pull) * decay;
  value = goal + (away + pull) * decay;
  if ((value - goal) * away < 0) {
    value = goal;
    speed = 0;
  }
}

/// `along`, turned up towards the sky by `degrees`.
Vector3 Lifted(Vector3 along, float degrees) {
  const Vector3 flat = engine::Flat(along);
  if (glm::length(flat) < 1e-4f) return along;
  const float elevation = std::min(
      glm::degrees(std::asin(engine::Clamp(along.y, -1.0f, 1.0f))) + degrees, kSteepestView);
  return engine::Normalized(flat) * std::cos(glm::radians(elevation)) +
         engine::kUp * std::sin(glm::radians(elevation));
}

}  // namespace

ENGINE_REGISTER(CameraCollision);

void CameraCollision::Describe(engine::Fields<CameraCollision>& fields) {
  fields.Required("cameraRoot", &CameraCollision::cameraRoot);
  fields.Required("cameraTransform", &CameraCollision::cameraTransform);
  fields.Optional("offsetY", &CameraCollision::offsetY);
  fields.Optional("crouchOffsetY", &CameraCollision::crouchOffsetY);
  fields.Optional("castType", &CameraCollision::castType);
  fields.Optional("layerMask", &CameraCollision::layerMask);
  fields.Optional("ignoreList", &CameraCollision::ignoreList);
  fields.Optional("minimumDistanceFromObstacles", &CameraCollision::minimumDistanceFromObstacles);
  fields.Optional("smoothingFactor", &CameraCollision::smoothingFactor);
  fields.Optional("spherecastRadius", &CameraCollision::spherecastRadius);
}

void CameraCollision::OnCreate() {
  currentDistance = glm::distance(cameraRoot->Position(), GetNode().Position());
  cameraRotation = cameraTransform->LocalRotation();
}

void CameraCollision::UpdateCollision() {
  const float deltaTime = engine::SmoothDeltaTime();
  const Vector3 origin =
      GetNode().Position() + engine::kUp * (isActive && isCrouched ? crouchOffsetY : offsetY);
  const Vector3 offset = cameraRoot->Position() - origin;
  const Vector3 along = engine::Normalized(offset);
  const float preferredDistance = glm::length(offset);

  if (!isActive) {
    lift = liftSpeed = distanceSpeed = 0;
    currentDistance = engine::Lerp(currentDistance, preferredDistance, deltaTime * smoothingFactor);
    cameraTransform->SetLocalRotation(cameraRotation);
    cameraTransform->SetPosition(origin + along * currentDistance);
    return;
  }

  Approach(lift, liftSpeed, GetWantedLift(origin, along, preferredDistance), kLiftRate, deltaTime);
  const engine::Ray view{origin, Lifted(along, lift)};
  const float room = GetCameraDistance(view, preferredDistance);
  const float goal = std::min(GetSoftDistance(view, preferredDistance), room);
  Approach(currentDistance, distanceSpeed, goal,
           currentDistance > goal ? kPullInRate : smoothingFactor, deltaTime);
  // Never behind what stands in the way, though that may take a jump.
  if (currentDistance > room) {
    currentDistance = room;
    distanceSpeed = 0;
  }

  cameraTransform->SetPosition(view.PointAt(currentDistance));
  cameraTransform->SetLocalRotation(cameraRotation);
  // Swung up, it looks down by as much, and so still at the player.
  if (lift > 0) {
    cameraTransform->SetRotation(engine::FromToRotation(along, view.direction) *
                                 cameraTransform->Rotation());
  }
}

void CameraCollision::JumpToRoot() {
  if (isActive) return;
  currentDistance =
      glm::distance(GetNode().Position() + engine::kUp * offsetY, cameraRoot->Position());
  UpdateCollision();
}

float CameraCollision::GetCameraDistance(const engine::Ray& view, float preferredDistance) const {
  const float reach = preferredDistance + minimumDistanceFromObstacles;
  const engine::QueryFilter obstacles{
      .layers = layerMask,
      .skipTriggers = true,
      .accepts = [this](const engine::Collider& collider) {
        // People step about round the player, and the one just talked to stands right before them:
        // the camera looks past them, or it would end up in the player's face.
        if (collider.GetNode().Get<quests::IDialogueHandler>()) return false;
        return std::ranges::count(ignoreList, &collider, &engine::Ref<engine::Collider>::Get) == 0;
      }};

  if (castType == CastType::Spherecast) {
    const auto hit = engine::CastSphere(view, spherecastRadius, reach, obstacles);
    return hit ? std::min(hit->distance, preferredDistance) : preferredDistance;
  }

  const auto hit = engine::CastRay(view, reach, obstacles);
  if (!hit) return preferredDistance;
  const float withGap = hit->distance - minimumDistanceFromObstacles;
  return withGap < 0 ? hit->distance : withGap;
}

float CameraCollision::GetSoftDistance(const engine::Ray& view, float preferredDistance) const {
  // Lines beside the line of sight, to the left and the right: a camera that turns, or a player who
  // walks past a prop, sweeps the line of sight sideways; above and below lie the ceiling and the
  // floor.
  const Vector3 side = engine::Normalized(glm::cross(view.direction, engine::kUp));
  float nearest = preferredDistance;
  for (const float sign : {1.0f, -1.0f}) {
    const engine::Ray feeler{view.origin + side * (sign * kFeelerSpread), view.direction};
    const float room = GetCameraDistance(feeler, preferredDistance);
    if (room >= kBesideThePlayer) nearest = std::min(nearest, room);
  }
  return nearest;
}

float CameraCollision::GetWantedLift(Vector3 origin, Vector3 along, float preferredDistance) const {
  const float enough = std::min(kRoomToSee, preferredDistance);
  float best = 0;
  float bestRoom = -1;
  for (const float each : kLifts) {
    const float room = GetCameraDistance({origin, Lifted(along, each)}, preferredDistance);
    if (room >= enough) return each;
    if (room > bestRoom) {
      best = each;
      bestRoom = room;
    }
  }
  return best;
}

}  // namespace player
