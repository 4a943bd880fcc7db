#pragma once

#include <array>
#include <span>

#include "engine/base/values/rect.h"

namespace engine {

/// All that lies on one side of a line.
struct HalfPlane {
  Vector2 point;
  Vector2 inward;
};

/// A textured rectangle that can be cut down. Cutting on the CPU lets clipped and partly filled
/// graphics share a draw call with the rest, and spares the pixels that would be thrown away.
class Polygon {
 public:
  struct Point {
    Vector2 position;
    Vector2 uv;
  };

  Polygon(const Rect& rect, const Rect& uv);

  /// Keeps the part within `plane`. It can take eight cuts.
  void Cut(const HalfPlane& plane);
  void Cut(const Rect& rect);

  std::span<Point> Points() { return {points.data(), count}; }

 private:
  std::array<Point, 12> points;
  std::size_t count = 4;
};

}  // namespace engine
