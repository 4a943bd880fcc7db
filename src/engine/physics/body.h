#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes one thing of the colliders on its node and below it: their trigger reports also reach this
/// node. A kinematic body goes where its node is put. A dynamic one falls, tumbles and moves its
/// node; it bounces off movers, but never stands in their way.
class Body : public Component {
 public:
  static void Describe(Fields<Body>& fields);

  bool IsKinematic() const { return isKinematic; }
  /// A body that turns dynamic starts at rest, with the solid colliders it has at the next step.
  void SetKinematic(bool value);
  bool IsDynamic() const { return !isKinematic && IsActiveAndEnabled(); }

  float Mass() const { return mass; }

  /// Pushes a dynamic body for one fixed step: 200 gives a mass of 1 a speed of 4.
  void AddForce(Vector3 force);

  void Validate(Problems& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetSimulated(bool value);

  bool isKinematic = true;
  float mass = 1;
};

}  // namespace engine
