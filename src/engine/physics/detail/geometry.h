#pragma once

// Exact tests of one convex shape against one collision object, which may be a triangle mesh.

#include <optional>

#include "engine/physics/detail/bullet.h"

namespace engine::detail {

struct Convex {
  const btConvexShape& shape;
  btTransform pose;

  /// The box that holds it all the way along `offset`.
  Bounds Swept(Vector3 offset) const;
};

struct Impact {
  float distance = 0;
  Vector3 point;
  Vector3 normal;  ///< Out of the obstacle.
};

bool Overlaps(const Convex& convex, const btCollisionObject& other);
/// One of the two has to be convex.
bool Overlaps(const btCollisionObject& first, const btCollisionObject& second);

/// The way out of `other`, or of the triangle that `convex` is deepest in; zero when they are
/// apart.
Vector3 Escape(const Convex& convex, const btCollisionObject& other);

/// Where `convex`, moving up to `reach` along `direction`, first presses on `other`. What it
/// already touches stops it only if it moves further in.
std::optional<Impact> Sweep(const Convex& convex, Vector3 direction, float reach,
                            const btCollisionObject& other);

/// Finds nothing of a convex object that the ray starts in.
std::optional<Impact> TraceRay(const Ray& ray, float reach, const btCollisionObject& other);

}  // namespace engine::detail
