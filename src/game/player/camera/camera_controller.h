#pragma once

#include "engine/scene/component.h"
#include "game/events/player_handlers.h"

namespace player {

class CameraCollision;

/// The camera rig of a location. Its node follows a target and turns; an arm below it holds the
/// camera at an offset. It follows the player as they steer it, or else a target that a menu, a
/// conversation or a puzzle has named. The camera's own tilt adds to every rotation.
class CameraController : public engine::Component, public events::ICameraHandler {
 public:
  static void Describe(engine::Fields<CameraController>& fields);

  /// The rig's heading.
  engine::Quaternion Space() const { return engine::Euler(0, offsetRotation.y, 0); }

  // Follow something else than the player, through any obstacle. `rotation` is relative to it.
  void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset) override;
  void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset,
                 engine::Vector3 rotation) override;
  void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset, engine::Vector3 rotation,
                 ShowType showType) override;
  void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset, engine::Vector3 rotation,
                 float fow, ShowType showType) override;

  /// Follows the player from behind, and turns the player's steering there too.
  void SetPlayer(engine::Ref<engine::Node> player, engine::Vector3 offset) override;
  /// Steers it, while it follows the player.
  void SetRotation(engine::Vector3 direction) override;
  /// Jumps behind the target.
  void UpdateOffset() override;
  void SetActiveCamera(bool value) override;

  /// Ducks with the player, so that it can follow them through a crawl way.
  void SetCrouched(bool value);

 private:
  void OnCreate() override;
  void Start() override;
  void LateUpdate() override;

  void Follow(engine::Ref<engine::Node> newTarget, engine::Vector3 newOffset, bool isThePlayer);
  /// On a speaker's view point, keeps the camera in front of the scenery that stands between them.
  void KeepShotClear();
  void JumpToTarget();
  engine::Vector3 ArmPosition() const { return isPlayer && isCrouched ? crouchOffset : offset; }

  engine::Ref<engine::Camera> camera;
  engine::LayerMask withPlayer = engine::kAllLayers;
  engine::LayerMask withoutPlayer = engine::kAllLayers;
  engine::LayerMask withoutNPC = engine::kAllLayers;
  engine::LayerMask shotObstacles = engine::kAllLayers;  ///< What a speaker's shot keeps out of.
  engine::Ref<engine::Node> cameraTransform;             ///< The arm.
  engine::Ref<engine::Node> target;
  /// Whose view point `target` is, when it is somebody's who speaks; the camera keeps between them
  /// and whatever stands behind it.
  engine::Ref<engine::Node> speaker;
  engine::Vector3 offset;          ///< Where the arm is heading, in the rig's space.
  engine::Vector3 crouchOffset;    ///< The same behind a player who crouches.
  engine::Vector3 offsetRotation;  ///< Euler angles.
  float speed = 10;                ///< The rate at which it closes in, a second.

  engine::Ref<CameraCollision> cameraCollision;
  bool isPlayer = true;
  bool isCrouched = false;
};

}  // namespace player
