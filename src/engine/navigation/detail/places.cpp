/*
 * Finds the point of the mesh nearest to a position, and the height of the scenery near a point.
 */
#include "engine/navigation/detail/places.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/detail/navigation_system.h"
#include "engine/physics/queries.h"

namespace engine::detail {
namespace {

constexpr float kFirstRange = 2;
const dtQueryFilter kAnyArea;

}  // namespace

Vector3 OnGround(Vector3 point) {
  const QueryFilter scenery{.layers = GetSystem<NavigationSystem>().GroundLayers(),
                            .accepts = &Collider::IsScenery};
  // Starts 0.8 above the point and runs 1.6 down, so it covers the tolerance both ways.
  const Ray down{point + kUp * kHeightTolerance, -kUp};
  const std::optional<Hit> ground = CastRay(down, 2 * kHeightTolerance, scenery);
  return ground ? Vector3(point.x, ground->point.y, point.z) : point;
}

std::optional<Place> NearestPlace(const dtNavMeshQuery& query, Vector3 position, float reach) {
  if (!std::isfinite(position.x + position.y + position.z)) return {};
  // Detour visits every tile of the box that it is given, so the search widens bit by bit.
  for (float range = kFirstRange;; range *= 4) {
    // With a reach of 10, the ranges tried are 2, 8 and 10.
    const Vector3 halfSize(std::min(range, reach));
    Place place;
    query.findNearestPoly(&position.x, &halfSize.x, &kAnyArea, &place.polygon, &place.point.x);
    // A hit in a corner of the box can be farther away than a point just outside its sides, so it
    // counts only within the range itself.
    if (place.polygon && glm::distance(place.point, position) <= halfSize.x) return place;
    if (range >= reach) return {};
  }
}

}  // namespace engine::detail
