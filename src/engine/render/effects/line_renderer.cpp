/*
 * Turns a list of points into a camera-facing ribbon of quads each time it is submitted. `Path`
 * gives the corners, either the points themselves or samples of a smooth curve through them, and
 * `Submit` widens each corner sideways and joins it to the one before.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {
namespace {

constexpr int kStepsBetweenPoints = 8;

/// The Catmull-Rom curve from `from` to `to`.
Vector3 CurveAt(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
  // The slope at each end is half the way between its two neighbours, so adjoining spans share a
  // slope at their common point and meet without a kink.
  const Vector3 leaving = (to - before) * 0.5f, arriving = (after - from) * 0.5f;
  const Vector3 across = to - from;
  const Vector3 square = 3.0f * across - 2.0f * leaving - arriving;
  const Vector3 cube = leaving + arriving - 2.0f * across;
  return from + (leaving + (square + cube * t) * t) * t;
}

// Repeats the first or last point for an index off either end, so end spans need no special case.
// `points` must not be empty.
Vector3 ClampedAt(const std::vector<Vector3>& points, int index) {
  return points[Clamp<int>(index, 0, std::ssize(points) - 1)];
}

}  // namespace

ENGINE_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Base<Drawable>();
  fields.Optional("points", &LineRenderer::points);
  fields.Optional("color", &LineRenderer::color);
  fields.Optional("width", &LineRenderer::width);
  fields.Optional("isSpline", &LineRenderer::isSpline);
}

std::vector<Vector3> LineRenderer::Path() const {
  // The empty check also protects `points.back()` below.
  if (!isSpline || points.empty()) return points;
  std::vector<Vector3> path;
  for (int index = 0; index + 1 < std::ssize(points); ++index) {
    for (int step = 0; step < kStepsBetweenPoints; ++step) {
      path.push_back(CurveAt(ClampedAt(points, index - 1), points[index], points[index + 1],
                             ClampedAt(points, index + 2), 1.0f * step / kStepsBetweenPoints));
    }
  }
  // The steps of a span stop at 7/8, because the next span starts with the shared point. The very
  // last point therefore has to be added here: three points give 2 * 8 + 1 = 17 corners.
  path.push_back(points.back());
  return path;
}

void LineRenderer::Submit(DrawList& list, const Camera& camera) {
  const std::vector<Vector3> path = Path();
  if (path.size() < 2) return;

  Triangles ribbon{.material = &MaterialFor(0)};
  Triangles::Vertex lastLeft, lastRight;
  float length = 0;
  for (int index = 0; index < std::ssize(path); ++index) {
    const Vector3 point = path[index], before = ClampedAt(path, index - 1);
    // This runs from the previous corner to the next, so the two quads that meet here share one
    // averaged edge. At either end it is just the one segment.
    const Vector3 along = ClampedAt(path, index + 1) - before;
    // At right angles to both the line and the view towards it, which shows the ribbon at its full
    // width.
    const Vector3 side =
        Normalized(glm::cross(along, point - camera.GetNode().Position())) * (width / 2);
    // At the first corner `before` is the corner itself, so the length starts at 0.
    length += glm::distance(before, point);
    const Triangles::Vertex left{point - side, {length, 0}, Pixel::From(color)};
    const Triangles::Vertex right{point + side, {length, 1}, Pixel::From(color)};
    if (index > 0) ribbon.AddQuad(lastLeft, lastRight, right, left);
    lastLeft = left;
    lastRight = right;
  }
  list.triangles.push_back({std::move(ribbon), path[path.size() / 2]});
}

}  // namespace engine
