/*
 * Answers questions about the current navigation mesh: nearest points and edges, paths, and how
 * far a straight line gets. Each query first finds the polygon near a given position and gives an
 * empty result when there is no mesh or no such polygon. A path goes from a corridor of polygons
 * to its corners, and then to the few corners that cannot be skipped. The searches share the node
 * pool inside the Detour query, so their order matters.
 */
#include "engine/navigation/queries.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <array>

#include "engine/navigation/detail/navigation_system.h"
#include "engine/navigation/detail/places.h"

namespace engine {
namespace {

constexpr float kAnyDistance = 10'000;
constexpr float kNearMesh = 2;  ///< How far from the mesh the ends of a path may be.
// A corridor cut off at this length does not end in the goal's polygon, so its path counts as
// incomplete.
constexpr int kMaxPolygons = 2048;
using detail::kHeightTolerance;

const dtQueryFilter kAnyArea;

using detail::NearestPlace;
using detail::OnGround;
using detail::Place;

const dtNavMeshQuery* CurrentQuery() { return GetSystem<detail::NavigationSystem>().Query(); }

bool IsInPlainView(const dtNavMeshQuery& query, const Place& from, const Place& to) {
  std::array<dtPolyRef, kMaxPolygons> crossed;
  dtRaycastHit hit{.path = crossed.data(), .maxPath = kMaxPolygons};
  query.raycast(from.polygon, &from.point.x, &to.point.x, &kAnyArea, 0, &hit);
  constexpr float kWholeWay = 0.9999f;  // A corner lies on the very edge of the mesh.
  // Detour sets `t` to a huge value when no wall is hit. On a ray of 10 units this limit forgives
  // a wall within 0.001 of the end.
  if (hit.t < kWholeWay || hit.pathCount == 0) return false;

  // The ray knows no height, and may have ended on another storey.
  Vector3 end;
  query.closestPointOnPoly(crossed[hit.pathCount - 1], &to.point.x, &end.x, nullptr);
  return glm::distance(end, to.point) <= kHeightTolerance;
}

// Empty when the search fails. Where the goal cannot be reached, Detour gives the way to the
// polygon it judges nearest, so callers must check the last one.
std::vector<dtPolyRef> Corridor(const dtNavMeshQuery& query, const Place& from, const Place& to) {
  std::vector<dtPolyRef> polygons(kMaxPolygons);
  int count = 0;
  query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kAnyArea, polygons.data(),
                 &count, kMaxPolygons);
  polygons.resize(count);
  return polygons;
}

/// The nearest to `goal` that the last search has come. Detour's own choice goes by the middles of
/// edges, and can be half a tile off.
Place NearestReached(const dtNavMeshQuery& query, Place nearest, Vector3 goal) {
  const dtNodePool& searched = *query.getNodePool();
  // Detour numbers its nodes from 1 and keeps 0 for none. The pool holds the latest `findPath`, so
  // this must run before another search.
  for (int index = 1; index <= searched.getNodeCount(); ++index) {
    Place place{searched.getNodeAtIdx(index)->id};
    query.closestPointOnPoly(place.polygon, &goal.x, &place.point.x, nullptr);
    if (glm::distance(place.point, goal) < glm::distance(nearest.point, goal)) nearest = place;
  }
  return nearest;
}

std::vector<Place> CornersOf(const dtNavMeshQuery& query, std::span<const dtPolyRef> corridor,
                             Vector3 start, Vector3 finish) {
  // Start, finish and at most one corner for each edge between neighbours: 3 polygons have 2 such
  // edges and need 4 places. An empty corridor still leaves one, so `points[0]` exists.
  const int capacity = static_cast<int>(corridor.size()) + 1;
  std::vector<Vector3> points(capacity);
  std::vector<dtPolyRef> polygons(capacity);
  int count = 0;
  query.findStraightPath(&start.x, &finish.x, corridor.data(), capacity - 1, &points[0].x, nullptr,
                         polygons.data(), &count, capacity);
  std::vector<Place> corners;
  // Detour gives the finish polygon 0, which does no harm as `Straightened` casts rays only from
  // earlier corners.
  for (int index = 0; index < count; ++index) corners.push_back({polygons[index], points[index]});
  return corners;
}

/// A corridor of square tiles bends where the ground does not; this keeps the real corners only.
std::vector<Vector3> Straightened(const dtNavMeshQuery& query, const std::vector<Place>& corners) {
  std::vector<Vector3> points;
  // From each corner kept, it tries the farthest first and steps back. If corner 0 of 0 to 4 sees
  // 3 but not 4, then 0, 3 and 4 remain.
  for (std::size_t from = 0; from < corners.size();) {
    points.push_back(OnGround(corners[from].point));
    std::size_t to = corners.size() - 1;
    while (to > from + 1 && !IsInPlainView(query, corners[from], corners[to])) --to;
    // Always moves on by at least one, which also ends the loop at the last corner.
    from = std::max(to, from + 1);
  }
  return points;
}

}  // namespace

std::optional<Vector3> NearestNavPoint(Vector3 position, float maxDistance) {
  const dtNavMeshQuery* query = CurrentQuery();
  if (!query) return {};
  // The search reaches a little farther than asked because `OnGround` may shift the point; the
  // exact limit is checked on the result. A negative distance therefore finds nothing.
  const float reach = Clamp(maxDistance, 0.0f, kAnyDistance) + kHeightTolerance;
  const std::optional<Place> place = NearestPlace(*query, position, reach);
  if (!place) return {};
  const Vector3 point = OnGround(place->point);
  if (glm::distance(point, position) > maxDistance) return {};
  return point;
}

std::optional<Vector3> NearestNavEdge(Vector3 position) {
  const dtNavMeshQuery* query = CurrentQuery();
  const auto place = query ? NearestPlace(*query, position, kAnyDistance) : std::nullopt;
  if (!place) return {};
  float distance = 0;
  // Stays the answer if the query writes no edge.
  Vector3 edge = place->point;
  Vector3 normal;
  query->findDistanceToWall(place->polygon, &place->point.x, kAnyDistance, &kAnyArea, &distance,
                            &edge.x, &normal.x);
  return OnGround(edge);
}

NavPath FindNavPath(Vector3 start, Vector3 finish) {
  const dtNavMeshQuery* query = CurrentQuery();
  if (!query) return {};
  const std::optional<Place> from = NearestPlace(*query, start, kNearMesh);
  const std::optional<Place> to = NearestPlace(*query, finish, kNearMesh);
  if (!from || !to) return {};

  Place end = *to;
  std::vector<dtPolyRef> corridor = Corridor(*query, *from, end);
  const bool isComplete = !corridor.empty() && corridor.back() == to->polygon;
  if (!isComplete) {
    // The nearest place reached becomes the new end, starting from `from`, so the path never ends
    // farther from the goal than it began. The second search then overwrites the nodes.
    end = NearestReached(*query, *from, to->point);
    corridor = Corridor(*query, *from, end);
  }
  return {Straightened(*query, CornersOf(*query, corridor, from->point, end.point)), isComplete};
}

std::optional<Vector3> NavStraightReach(Vector3 start, Vector3 finish) {
  const dtNavMeshQuery* query = CurrentQuery();
  if (!query) return {};
  const std::optional<Place> from = NearestPlace(*query, start, kNearMesh);
  if (!from) return {};

  std::array<dtPolyRef, kMaxPolygons> crossed;
  dtRaycastHit hit{.path = crossed.data(), .maxPath = kMaxPolygons};
  query->raycast(from->polygon, &from->point.x, &finish.x, &kAnyArea, 0, &hit);
  if (hit.pathCount == 0) return OnGround(from->point);
  // A line that gets all the way has no end of its own to tell.
  const Vector3 reached = glm::mix(from->point, finish, std::min(hit.t, 1.0f));
  Vector3 end;
  // The line's height is only a blend of both ends, so the last polygon crossed supplies the real
  // one.
  query->closestPointOnPoly(crossed[hit.pathCount - 1], &reached.x, &end.x, nullptr);
  return OnGround(end);
}

}  // namespace engine
