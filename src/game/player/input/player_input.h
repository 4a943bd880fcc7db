#pragma once

#include "game/core/agents/abstract_input.h"
#include "game/events/player_handlers.h"

namespace player {

/// What drives the player: the `InputManager`, the crouch button, and the steering of the camera.
class PlayerInput : public core::AbstractInput,
                    public events::IPlayerControlsHandler,
                    public events::ICrouchHandler {
 public:
  // Movement and action are silent while the controls are off.
  bool IsAction() const override;
  bool IsCrouch() const override { return isCrouch; }
  bool IsSprint() const override;
  engine::Vector2 GetMovement() const override;
  void ResetAction() override;

  /// Where the camera is being steered to look.
  engine::Quaternion CameraDirection() const { return cameraDirection; }
  void SetCameraDirection(engine::Quaternion value) { cameraDirection = value; }
  /// The direction of the last drag.
  engine::Vector2 CameraInput() const { return cameraInput; }
  /// Whether a finger is dragging the camera.
  bool IsActiveCameraRotation() const { return isActiveCameraRotation; }

  void SetActiveControls(bool value) override { isActive = value; }
  /// Off while a menu has the screen, such as a building's.
  bool IsActiveControls() const { return isActive; }
  void SetActiveCameraRotation(bool value) override { isActiveCameraRotation = value; }
  /// One step of a drag, in degrees: x is the pitch and y the yaw.
  void ChangeCameraRotation(engine::Vector2 direction) override;
  void ChangeCameraRotation(engine::Quaternion rotation) override { cameraDirection = rotation; }

  void OnShowCrouch() override { isCrouch = false; }
  void OnCrouch(bool value) override { isCrouch = value; }
  void OnHideCrouch() override { isCrouch = false; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool isActive = true;
  bool isActiveCameraRotation = false;
  bool isCrouch = false;
  engine::Vector2 cameraInput;
  engine::Quaternion cameraDirection;
};

}  // namespace player
