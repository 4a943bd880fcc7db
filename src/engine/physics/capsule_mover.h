#pragma once

#include <optional>

#include "engine/physics/colliders.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and slips
/// off steep ones. It has no gravity of its own; add a downward part to each move.
///
/// To teleport it, disable it, place its node, and enable it again.
class CapsuleMover : public CapsuleCollider {
 public:
  static void Describe(Fields<CapsuleMover>& fields);

  /// Moves the node by as much of `offset` as the solid colliders allow, at once. However hard it
  /// is pushed down, it neither sinks into walkable ground nor slides on it. Does nothing while
  /// off.
  void Move(Vector3 offset);

  /// Whether the last move ended by standing on something.
  bool IsGrounded() const { return groundHeight.has_value(); }

  bool IsMover() const override { return true; }

 protected:
  void OnDisable() override;

 private:
  float stepHeight = 0.3f;  ///< The highest ledge it walks onto.
  float slopeLimit = 45;    ///< The steepest ground it stands on, in degrees.

  std::optional<float> groundHeight;  ///< Of the point it stands on.
};

}  // namespace engine
