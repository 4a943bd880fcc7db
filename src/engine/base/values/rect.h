#pragma once

#include "engine/base/values/math.h"

namespace engine {

/// A rectangle along the axes. It is empty when `max` is not beyond `min` on both.
struct Rect {
  Vector2 min;
  Vector2 max;

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }

  /// `min` at (0, 0) and `max` at (1, 1).
  Vector2 PointAt(Vector2 fraction) const { return min + Size() * fraction; }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
