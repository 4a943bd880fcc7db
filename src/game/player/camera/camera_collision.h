#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace player {

/// Keeps the camera where it sees the player: in front of whatever stands between them, never in
/// a wall or a piece of furniture, and swung up over the player's head when there is no room behind
/// them. People, and whatever stands beside the player, never pull it into the player's face. It
/// sits on the rig.
class CameraCollision : public engine::Component {
 public:
  enum class CastType { Raycast, Spherecast };

  static void Describe(engine::Fields<CameraCollision>& fields);

  /// Whether obstacles count.
  void SetActive(bool value) { isActive = value; }
  void SetCrouched(bool value) { isCrouched = value; }

  /// Places the camera for this frame. It closes in ahead of an obstacle that nears the line of
  /// sight, jumps only as far as it must not to stand behind one, and eases back out.
  void UpdateCollision();
  /// Puts the camera where it is heading at once, without easing: a cut. Only while obstacles do
  /// not count.
  void JumpToRoot();
  /// From the camera to the point that it looks past, above the rig.
  float CurrentDistance() const { return currentDistance; }

 private:
  void OnCreate() override;

  /// How far the camera may go along `view`, up to `preferredDistance`.
  float GetCameraDistance(const engine::Ray& view, float preferredDistance) const;
  /// The same, but shortened already by an obstacle that is near the line of sight beside it.
  float GetSoftDistance(const engine::Ray& view, float preferredDistance) const;
  /// The least swing up, in degrees, that gives the camera room to see the player from.
  float GetWantedLift(engine::Vector3 origin, engine::Vector3 along, float preferredDistance) const;

  engine::Ref<engine::Node> cameraRoot;       ///< Where the camera would be without obstacles.
  engine::Ref<engine::Node> cameraTransform;  ///< The camera.
  float offsetY = 0;                          ///< The height from which obstacles are looked for,
  float crouchOffsetY = 0;                    ///< and the same while the player crouches.
  CastType castType = CastType::Raycast;
  engine::LayerMask layerMask = engine::kAllLayers;       ///< The layers that block the view.
  std::vector<engine::Ref<engine::Collider>> ignoreList;  ///< Colliders that never do.
  float minimumDistanceFromObstacles = 0.1f;              ///< The gap that a ray leaves.
  float smoothingFactor = 25;  ///< The rate at which the camera eases back out, a second.
  float spherecastRadius = 0.2f;

  engine::Quaternion cameraRotation;  ///< The camera's own, as authored, below the arm.
  float currentDistance = 0;
  float distanceSpeed = 0;  ///< Units a second.
  float lift = 0;           ///< How far the camera has swung up over the player's head, in degrees.
  float liftSpeed = 0;      ///< Degrees a second.
  bool isActive = false;
  bool isCrouched = false;
};

}  // namespace player
