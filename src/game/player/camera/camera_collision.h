#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace player {

/// Keeps the camera in front of whatever stands between it and the player. It sits on the rig.
class CameraCollision : public engine::Component {
 public:
  enum class CastType { Raycast, Spherecast };

  static void Describe(engine::Fields<CameraCollision>& fields);

  /// Whether obstacles count.
  void SetActive(bool value) { isActive = value; }
  void SetCrouched(bool value) { isCrouched = value; }

  /// Places the camera for this frame: at once in front of an obstacle, and gently back out.
  void UpdateCollision();
  /// From the camera to the point that it looks past, above the rig.
  float CurrentDistance() const { return currentDistance; }

 private:
  void OnCreate() override;

  /// How far the camera may go along `view`, up to `preferredDistance`.
  float GetCameraDistance(const engine::Ray& view, float preferredDistance) const;

  engine::Ref<engine::Node> cameraRoot;       ///< Where the camera would be without obstacles.
  engine::Ref<engine::Node> cameraTransform;  ///< The camera.
  float offsetY = 0;                          ///< The height from which obstacles are looked for,
  float crouchOffsetY = 0;                    ///< and the same while the player crouches.
  CastType castType = CastType::Raycast;
  engine::LayerMask layerMask = engine::kAllLayers;       ///< The layers that block the view.
  std::vector<engine::Ref<engine::Collider>> ignoreList;  ///< Colliders that never do.
  float minimumDistanceFromObstacles = 0.1f;              ///< The gap that a ray leaves.
  float smoothingFactor = 25;  ///< The rate at which the distance eases, a second.
  float spherecastRadius = 0.2f;

  float currentDistance = 0;
  bool isActive = false;
  bool isCrouched = false;
};

}  // namespace player
