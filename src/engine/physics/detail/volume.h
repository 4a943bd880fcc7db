#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet.h"

namespace engine::detail {

/// Counts up, so it orders volumes by age, the same in every run.
using VolumeId = std::uint64_t;
struct Volume;
using VolumesByAge = std::map<VolumeId, Volume*>;

/// A collider from when it is enabled until it is disabled.
struct Volume {
  Collider& collider;
  VolumeId id = 0;

  std::optional<ColliderShape> builtFrom;
  std::shared_ptr<btCollisionShape> shape;  ///< None for a mesh collider without triangles.
  btCollisionObject object;
  bool isTrigger = false;
  bool isOnDynamicBody = false;

  VolumesByAge touching;

  /// Whether it is in the collision world, where queries find it.
  bool IsPlaced() const { return object.getBroadphaseHandle() != nullptr; }
};

}  // namespace engine::detail
