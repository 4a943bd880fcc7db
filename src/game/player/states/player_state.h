#pragma once

#include <string_view>

#include "engine/base/values/math.h"
#include "game/core/agents/abstract_state.h"

namespace engine {
class Node;
class Sound;
}  // namespace engine

namespace core {
class StatusValue;
}

namespace player {

class MovementData;
class PlayerController;
class PlayerInput;

/// The steps that the player's states share. Each does one frame's worth. A `stick` is the
/// movement input laid on the ground: x to the right and z forward, as the camera sees it.
class PlayerState : public core::AbstractState {
 public:
  using AbstractState::AbstractState;

  /// Keeps the stick in `movement`, and the buttons beside it.
  void Input(engine::Ref<core::AbstractInput> input) override;
  void Exit() override {}

 protected:
  PlayerController& Player() const;
  engine::Node& Body() const;
  PlayerInput& Controls() const;
  const MovementData& Speeds() const;
  core::StatusValue& Energy() const;
  bool HasHoverboard() const;

  /// Shows the message with that key, uses up the press of the action button, and walks on.
  void Refuse(std::string_view messageKey) const;
  /// Once, at that share of the effects' volume. Nothing for an empty one.
  void PlaySound(engine::Ref<engine::Sound> sound, float volume) const;

  /// Moves the capsule at `direction` times `speed`, pressed to the ground.
  void Walk(engine::Vector3 direction, float speed) const;
  /// Eases the player towards a rotation.
  void TurnTo(engine::Quaternion rotation) const;
  /// The same towards a direction in the world, whose height does not count. Nothing for zero.
  void Face(engine::Vector3 direction) const;
  /// Turns towards the point that the player works on.
  void FaceWork(engine::Vector3 point) const;
  /// Takes away any lean.
  void StandUpright() const;

  /// Eases the player's `AnimationDirection` towards `goal`, and gives it.
  engine::Vector3 BlendAnimation(engine::Vector3 goal) const;
  /// The same, and sets the pace of the legs by its length: 1 is a walk and 2 a run.
  void AnimateWalk(engine::Vector3 goal) const;
  /// Stops the legs at once.
  void StandStill() const;

  /// Lets the camera drift behind where the stick leads, unless that is back towards the camera.
  void CameraRotation(engine::Vector3 stick) const;
  void CameraRotation(engine::Quaternion space, engine::Vector3 stick) const;
  /// Lets it drift to look along `direction`, unless that is zero or a finger drags the camera.
  void SteerCamera(engine::Vector3 direction) const;

  /// A rotation's heading, without its pitch and roll.
  static engine::Quaternion YawOf(engine::Quaternion rotation);
  /// Lets go of the on-screen stick and the sprint toggle.
  static void ResetJoystick();

  engine::Vector3 movement;
  bool isCrouch = false;
  bool isAction = false;
  bool isSprint = false;
};

}  // namespace player
