/*
 * Holds a convex, textured polygon in a fixed array and trims it one half-plane at a time,
 * interpolating the texture coordinates along with the positions.
 */
#include "engine/widgets/drawing/polygon.h"

#include <utility>

namespace engine {

Polygon::Polygon(const Rect& rect, const Rect& uv)
    : points{{{rect.min, uv.min},
              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
              {rect.max, uv.max},
              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}} {}

void Polygon::Cut(const HalfPlane& plane) {
  const auto depth = [&](const Point& point) {
    return glm::dot(point.position - plane.point, plane.inward);
  };
  const auto old = points;
  const std::size_t oldCount = std::exchange(count, 0);
  // Each edge can add two points, so the loop stops before the array could overflow.
  for (std::size_t index = 0; index < oldCount && count + 2 <= points.size(); ++index) {
    const Point& from = old[index];
    const Point& to = old[(index + 1) % oldCount];
    // A point exactly on the line is kept, and the strict test below does not add it a second
    // time.
    if (depth(from) >= 0) points[count++] = from;
    if (depth(from) * depth(to) < 0) {
      // Depths of 3 and -1 put the crossing at 3/4 of the way.
      const float t = depth(from) / (depth(from) - depth(to));
      points[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
    }
  }
}

void Polygon::Cut(const Rect& rect) {
  const auto isInside = [&](const Point& point) { return rect.Contains(point.position); };
  if (std::ranges::all_of(Points(), isInside)) return;
  Cut(HalfPlane{rect.min, {1, 0}});
  Cut(HalfPlane{rect.min, {0, 1}});
  Cut(HalfPlane{rect.max, {-1, 0}});
  Cut(HalfPlane{rect.max, {0, -1}});
}

}  // namespace engine
