#pragma once

#include "engine/base/fields/fields_fwd.h"

namespace player {

/// How fast the player gets about, in units a second.
class MovementData {
 public:
  static void Describe(engine::Fields<MovementData>& fields);

  float Speed() const { return speed; }
  float RunSpeed() const { return runSpeed; }
  float HoverSpeed() const { return hoverSpeed; }
  float CrouchSpeed() const { return crouchSpeed; }
  /// The rate at which a turn closes in on its goal, a second.
  float RotationSpeed() const { return rotationSpeed; }

 private:
  float speed = 0;
  float runSpeed = 0;
  float hoverSpeed = 0;
  float crouchSpeed = 0;
  float rotationSpeed = 0;
};

}  // namespace player
