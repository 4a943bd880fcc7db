#pragma once

// The player's controls, camera, drone and look.

#include <string_view>

#include "engine/base/objects/object.h"
#include "engine/base/values/color.h"
#include "engine/base/values/math.h"
#include "game/core/events/global_subscriber.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace objects {
class BuildZone;
}

namespace events {

/// The button that lets the hoverboard drive itself.
class IAutoMoveHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetActive(bool value) = 0;
};

/// Moves the camera between the player and other things. Rotations are Euler angles.
class ICameraHandler : public virtual core::IGlobalSubscriber {
 public:
  /// What is drawn while the camera is on a target.
  enum class ShowType { All, Player, Other };

  /// The camera of the player's rig.
  static inline engine::Ref<engine::Camera> MainCamera;

  virtual void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset) = 0;
  virtual void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset,
                         engine::Vector3 rotation) = 0;
  virtual void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset,
                         engine::Vector3 rotation, ShowType showType) = 0;
  virtual void SetTarget(engine::Ref<engine::Node> target, engine::Vector3 offset,
                         engine::Vector3 rotation, float fow, ShowType showType) = 0;
  virtual void SetPlayer(engine::Ref<engine::Node> player, engine::Vector3 offset) = 0;
  virtual void SetRotation(engine::Vector3 direction) = 0;
  virtual void UpdateOffset() = 0;
  virtual void SetActiveCamera(bool value) = 0;
};

/// Tells the ground's grass which camera it is drawn for.
class IMainCameraHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetMainCamera(engine::Ref<engine::Camera> camera) = 0;
};

/// Shows and hides the grass.
class IDetailsHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void ShowGrass() = 0;
  virtual void HideGrass() = 0;
};

/// The crouch button.
class ICrouchHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnShowCrouch() = 0;
  virtual void OnCrouch(bool value) = 0;
  virtual void OnHideCrouch() = 0;
};

/// Gives the drone its errands.
class IDronHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void StartCheckNatureStatus() = 0;
  virtual void StartCheckGardenNatureStatus() = 0;
  virtual void StartBuildContainer() = 0;
  virtual void StartFindWater() = 0;
  virtual void CalculateNatureQuests() = 0;
  virtual void StartGardenState(engine::Vector3 point) = 0;
  virtual void StopGardenState() = 0;
};

/// Lets go of the on-screen stick.
class IJoystickHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnReset() = 0;
};

/// Switches the player's controls, and turns the view.
class IPlayerControlsHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetActiveControls(bool value) = 0;
  virtual void SetActiveCameraRotation(bool value) = 0;
  virtual void ChangeCameraRotation(engine::Vector2 direction) = 0;
  virtual void ChangeCameraRotation(engine::Quaternion rotation) = 0;
};

/// Dresses the model in the character creator.
class IPreviewPlayerHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void SetActiveGender(int type) = 0;
  virtual void SetSkinColor(engine::Color color) = 0;
  virtual void SetEyesColor(engine::Color color) = 0;
  virtual void SetHairColor(engine::Color color) = 0;
  virtual void SetFaceScin(std::string_view key, engine::Color color) = 0;
  virtual void SetHairScin(std::string_view key, engine::Color color) = 0;
  virtual void SetBodyScin(std::string_view key, engine::Color color) = 0;
  virtual void SetRotation(float angle) = 0;
};

/// Points the way to the tracked quest's goal.
class ITrakerHandler : public virtual core::IGlobalSubscriber {
 public:
  virtual void OnShow(engine::Ref<engine::Node> target) = 0;
  virtual void OnShow(engine::Ref<objects::BuildZone> target) = 0;
  virtual void OnHide() = 0;
};

}  // namespace events
