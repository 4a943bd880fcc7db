#pragma once

#include <array>

#include "engine/base/values/math.h"

namespace engine {

/// The space that a camera sees.
struct Frustum {
  explicit Frustum(const Matrix& worldToClip);

  /// May also say yes to a box just off a corner.
  bool Touches(const Bounds& bounds) const;

  /// Left, right, bottom, top, near, far: each a unit normal that points inwards, and a distance.
  /// A point is inside when `dot(plane.xyz, point) + plane.w >= 0` for all six.
  std::array<Vector4, 6> planes;
};

}  // namespace engine
