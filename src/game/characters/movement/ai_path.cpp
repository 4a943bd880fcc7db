/*
 * Finds corners on the navigation mesh and thins them out for walking. `GetSmoothPath` chains the
 * two steps: `GetPath` samples both ends onto the mesh and asks for a way, then
 * `GetPathNormolized` merges, straightens and, given a clear ray, keeps just the ends. Nothing is
 * stored between calls.
 */
#include "game/characters/movement/ai_path.h"

#include "engine/navigation/queries.h"
#include "engine/physics/queries.h"

namespace characters {
namespace {

using engine::Vector3;

constexpr float kSampleRadius = 5;
constexpr float kSamePoint = 1e-5f;
constexpr float kMergeDistance = 1.5f;
constexpr float kSlightBend = 20;  ///< Degrees.

bool AreClose(Vector3 a, Vector3 b) { return glm::distance(a, b) <= kMergeDistance; }

/// Drops the first point that equals `point`, which need not be the one it was taken from when a
/// path comes back to a place.
void DropFirst(AIPath::Points& path, Vector3 point) { path.erase(std::ranges::find(path, point)); }

void MergeNeighbours(AIPath::Points& path) {
  // Runs from the end, so a merged midpoint is compared in turn with the point before it: x of 0,
  // 1 and 5 becomes 0.5 and 5.
  for (auto index = std::ssize(path) - 1; index >= 1; --index) {
    if (!AreClose(path[index], path[index - 1])) continue;
    const Vector3 dropped = path[index];
    path[index - 1] = (path[index - 1] + dropped) / 2.0f;
    DropFirst(path, dropped);
  }
}

void DropSlightBends(AIPath::Points& path) {
  // The signed size keeps paths of one or two points, which have no bend, out of the loop.
  for (auto index = std::ssize(path) - 2; index >= 1; --index) {
    const float bend = engine::Angle(path[index] - path[index - 1], path[index + 1] - path[index]);
    if (bend < kSlightBend) DropFirst(path, path[index]);
  }
}

bool IsInSight(Vector3 from, Vector3 to) {
  const float distance = glm::distance(from, to);
  // The first test also keeps the direction from being divided by zero.
  return distance < kSamePoint || !engine::CastRay({from, (to - from) / distance}, distance);
}

}  // namespace

Vector3 AIPath::GetSamplePosition(Vector3 position) {
  if (const auto nearest = engine::NearestNavPoint(position, kSampleRadius)) return *nearest;
  return engine::NearestNavEdge(position).value_or(position);
}

AIPath::Points AIPath::GetPath(Vector3 startPoint, Vector3 finishPoint) {
  Points corners =
      engine::FindNavPath(GetSamplePosition(startPoint), GetSamplePosition(finishPoint)).corners;
  // With no way on the mesh, the answer is a straight line between the points as given, not as
  // sampled.
  if (corners.empty()) return {startPoint, finishPoint};

  if (glm::distance(corners.back(), finishPoint) >= kSamePoint) corners.push_back(finishPoint);
  return corners;
}

AIPath::Points AIPath::GetSmoothPath(Vector3 startPoint, Vector3 finishPoint) {
  return GetPathNormolized(startPoint, GetPath(startPoint, finishPoint));
}

AIPath::Points AIPath::GetPathNormolized(Vector3 startPosition, Points path) {
  if (path.empty()) return path;

  MergeNeighbours(path);
  DropSlightBends(path);
  if (IsInSight(startPosition, path.back())) return {path.front(), path.back()};

  // Merging can bring a point near the one after it where the way doubles back. Asking for three
  // points keeps the finish from being erased.
  if (path.size() >= 3 && AreClose(path[0], path[1])) path.erase(path.begin() + 1);
  return path;
}

}  // namespace characters
