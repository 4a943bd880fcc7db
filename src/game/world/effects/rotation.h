#pragma once

// Things that keep turning.

#include "engine/scene/component.h"

namespace world {

/// Keeps its back to the main camera, as a picture that is seen along +Z wants.
class RotateToCamera : public engine::Component {
 private:
  void Update() override;
};

/// Spins about its own axes.
class ObjectRotation : public engine::Component {
 public:
  static void Describe(engine::Fields<ObjectRotation>& fields);

 protected:
  void Update() override { Spin(GetNode(), 1); }
  /// One frame's turn, forwards for a `direction` of 1 and backwards for -1.
  void Spin(engine::Node& spun, float direction) const;

 private:
  engine::Vector3 axis;
  float speed = 0;  ///< Degrees a second.
};

/// Spins while one of its children stays as it is turned.
class ObjectRotationWithoutChild : public ObjectRotation {
 public:
  static void Describe(engine::Fields<ObjectRotationWithoutChild>& fields);

 private:
  void Update() override;

  engine::Ref<engine::Node> child;
};

}  // namespace world
