/*
 * Answers casts and overlap questions in two stages: `PhysicsSystem` picks the volumes whose boxes
 * meet the path or the area, and an exact test then runs on those that pass the filter. Both casts
 * check their ray first and share `FirstHit`. The volumes come oldest first, which settles ties.
 */
#include "engine/physics/queries.h"

#include "engine/physics/detail/geometry.h"
#include "engine/physics/detail/physics_system.h"

namespace engine {
namespace {

using namespace detail;

// Gives even an infinite distance a finite end point for the search by boxes.
constexpr float kLongestCast = 10'000;

bool Passes(const Volume& volume, const QueryFilter& filter) {
  const Collider& collider = volume.collider;
  if (!(filter.layers & MaskOf(collider.GetNode().Layer()))) return false;
  if (filter.skipTriggers && collider.IsTrigger()) return false;
  // The caller's test comes last, so it sees only colliders that have passed the other two.
  return !filter.accepts || filter.accepts(collider);
}

/// The nearest of the impacts that `cast` finds, given a volume and the distance left to beat.
template <class Cast>
std::optional<Hit> FirstHit(const std::vector<Volume*>& volumes, float reach,
                            const QueryFilter& filter, Cast cast) {
  std::optional<Hit> first;
  for (const Volume* volume : volumes) {
    if (!Passes(*volume, filter)) continue;
    const std::optional<Impact> impact = cast(*volume, reach);
    // A later impact must be strictly nearer, so of two at the same distance the older collider
    // wins.
    if (!impact || (first && impact->distance >= reach)) continue;
    first = Hit{&volume->collider, impact->point, impact->normal, impact->distance};
    reach = impact->distance;
  }
  return first;
}

/// `ray` with a direction of unit length; none if it has no direction, or starts nowhere.
std::optional<Ray> Usable(const Ray& ray) {
  const Vector3 direction = Normalized(ray.direction);
  if (direction == Vector3() || !IsFinite(direction) || !IsFinite(ray.origin)) return {};
  return Ray{ray.origin, direction};
}

}  // namespace

std::optional<Hit> CastRay(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  const std::optional<Ray> path = Usable(ray);
  // Written this way round, the test also turns away a distance that is not a number, which
  // `maxDistance <= 0` would let through.
  if (!path || !(maxDistance > 0)) return {};
  const float length = std::min(maxDistance, kLongestCast);
  const auto volumes = GetSystem<PhysicsSystem>().Along(path->origin, path->PointAt(length));
  return FirstHit(volumes, length, filter, [&](const Volume& volume, float reach) {
    return TraceRay(*path, reach, volume.object);
  });
}

std::optional<Hit> CastSphere(const Ray& ray, float radius, float maxDistance,
                              const QueryFilter& filter) {
  const std::optional<Ray> path = Usable(ray);
  if (!path || !(maxDistance > 0)) return {};
  const float length = std::min(maxDistance, kLongestCast);
  const btSphereShape sphere(radius);
  const Convex start{sphere, At(path->origin)};
  const auto volumes = GetSystem<PhysicsSystem>().Within(start.Swept(path->direction * length));
  return FirstHit(volumes, length, filter, [&](const Volume& volume, float reach) {
    // What the sphere touches at the start is skipped, so a cast that begins against a wall
    // reports what lies beyond it.
    if (Overlaps(start, volume.object)) return std::optional<Impact>();
    return Sweep(start, path->direction, reach, volume.object);
  });
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, const QueryFilter& filter) {
  const btSphereShape sphere(radius);
  const Convex probe{sphere, At(center)};
  std::vector<Ref<Collider>> result;
  // An empty sweep gives the box around the sphere where it stands. Boxes can meet where the
  // shapes do not, so `Overlaps` decides.
  for (const Volume* volume : GetSystem<PhysicsSystem>().Within(probe.Swept({}))) {
    if (Passes(*volume, filter) && Overlaps(probe, volume->object)) {
      result.push_back(&volume->collider);
    }
  }
  return result;
}

}  // namespace engine
