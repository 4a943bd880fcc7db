#pragma once

#include "engine/physics/colliders.h"

namespace objects {

/// A box in which the player may build. Not built yet: all but the box.
class BuildZone : public engine::Component {
 public:
  engine::Vector3 Center() const { return GetNode().Position() + Box().Center(); }
  engine::Vector3 Size() const { return Box().Size(); }

  /// Finds out anew which zone the player stands in.
  static void UpdateTriggerEnter() {}

 private:
  const engine::BoxCollider& Box() const { return *GetComponent<engine::BoxCollider>(); }
};

}  // namespace objects
