/*
 * Keeps an ordered list of points and answers which is nearest to a position and which follows
 * another. The lookups work on indices, with -1 for no match, and the public results turn that
 * into a null or the first point.
 */
#include "game/characters/robots/point_path.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"

namespace characters::robots {

ENGINE_REGISTER(Point);
ENGINE_REGISTER(PointPath);

void Point::Describe(engine::Fields<Point>& fields) {
  fields.Optional("timeWait", &Point::timeWait);
  fields.Optional("randomRotate", &Point::randomRotate);
}

void PointPath::Describe(engine::Fields<PointPath>& fields) {
  fields.Optional("points", &PointPath::points);
}

void PointPath::FindPoints() { points = GetNode().GetAllInChildren<Point>(); }

int PointPath::GetIndexNearestPoint(engine::Vector3 position) const {
  int nearest = -1;
  float nearestDistance = 0;
  for (int index = 0; index < Count(); ++index) {
    if (!points[index]) continue;
    // Squared distances are compared, which gives the same order as true ones without a square
    // root.
    const engine::Vector3 offset = points[index]->GetNode().Position() - position;
    const float distance = glm::dot(offset, offset);
    // Strictly nearer, so that the earlier of two as near stays.
    if (nearest < 0 || distance < nearestDistance) {
      nearest = index;
      nearestDistance = distance;
    }
  }
  return nearest;
}

engine::Ref<Point> PointPath::GetNearestPoint(engine::Vector3 position) const {
  const int index = GetIndexNearestPoint(position);
  return index < 0 ? nullptr : points[index];
}

int PointPath::IndexOf(const engine::Ref<Point>& point) const {
  const auto found = std::ranges::find(points, point);
  return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

engine::Ref<Point> PointPath::GetNextPoint(const engine::Ref<Point>& point) const {
  if (points.empty()) return nullptr;
  const int index = IndexOf(point);
  // The path is a loop. Of 3 points, index 2 gives 3, which is past the end, so the first follows.
  // An unknown point has index -1, and -1 + 1 also leads to the first.
  return index + 1 < Count() ? points[index + 1] : points[0];
}

}  // namespace characters::robots
