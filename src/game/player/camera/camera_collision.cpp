#include "game/player/camera/camera_collision.h"

#include "engine/base/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"

namespace player {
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
}

void CameraCollision::UpdateCollision() {
  const engine::Vector3 origin =
      GetNode().Position() + engine::kUp * (isActive && isCrouched ? crouchOffsetY : offsetY);
  const engine::Vector3 offset = cameraRoot->Position() - origin;
  const engine::Ray view{origin, engine::Normalized(offset)};
  const float preferredDistance = glm::length(offset);

  const float goal = isActive ? GetCameraDistance(view, preferredDistance) : preferredDistance;
  currentDistance =
      engine::Lerp(currentDistance, goal, engine::SmoothDeltaTime() * smoothingFactor);
  if (isActive) currentDistance = std::min(currentDistance, goal);
  cameraTransform->SetPosition(view.PointAt(currentDistance));
}

float CameraCollision::GetCameraDistance(const engine::Ray& view, float preferredDistance) const {
  const float reach = preferredDistance + minimumDistanceFromObstacles;
  const engine::QueryFilter obstacles{
      .layers = layerMask & engine::kDefaultCastLayers,
      .skipTriggers = true,
      .accepts = [this](const engine::Collider& collider) {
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

}  // namespace player
