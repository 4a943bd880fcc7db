/*
 * Measures, separates and sweeps convex shapes on top of Bullet's distance solver. ForEachPiece
 * breaks the obstacle into convex pieces, itself or its triangles near the wanted area, and the
 * overlap, escape and sweep tests combine the answers piece by piece. Measure gives them the gap
 * between two shapes and the normal toward the first. Rays go through the same sweep as a point of
 * no size, except against triangle meshes, where Bullet's own ray test is used.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::detail {
namespace {

constexpr double kTouchingGap = 1e-5;
constexpr double kGrazingSlope = 1e-4;  ///< A shallower approach runs along a surface.
constexpr int kMaxAdvances = 32;

struct Gap {
  double width = 0;  ///< Negative when the shapes overlap.
  btVector3 point;   ///< On the second shape,
  btVector3 normal;  ///< and out of it.
};

/// Bullet sees a round shape as a core, a point or a line, with a margin about it. There is no gap
/// to measure once the cores meet.
std::optional<Gap> Measure(const Convex& first, const Convex& second) {
  btGjkEpaSolver2::sResults result;
  const btVector3 guess = first.pose.getOrigin() - second.pose.getOrigin();
  if (!btGjkEpaSolver2::Distance(&first.shape, first.pose, &second.shape, second.pose, guess,
                                 result)) {
    return {};
  }
  const btVector3 between = result.witnesses[0] - result.witnesses[1];
  const double length = between.length();
  if (length < kTouchingGap) return {};
  const btVector3 normal = between / length;
  // The solver measures between cores, so both margins come off: two spheres of radius 0.5 with
  // centres 2 apart have a gap of 1.
  const double margin = second.shape.getMargin();
  return Gap{length - first.shape.getMargin() - margin, result.witnesses[1] + normal * margin,
             normal};
}

btVector3 EscapePiece(const Convex& convex, const Convex& piece) {
  if (const std::optional<Gap> gap = Measure(convex, piece)) {
    // Spheres of radius 0.5 with centres 0.8 apart have a width of -0.2, so the way out is 0.2
    // along the normal. Shapes that are apart get zero.
    return gap->normal * std::max(-gap->width, 0.0);
  }
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Penetration(&convex.shape, convex.pose, &piece.shape, piece.pose, {0, 1, 0},
                                    result)) {
    return {0, 0, 0};
  }
  return result.witnesses[1] - result.witnesses[0];
}

/// Advances again and again to the plane that parts the two shapes, so it never overshoots.
std::optional<Impact> SweepPiece(Convex moving, const btVector3& direction, double reach,
                                 const Convex& piece) {
  std::optional<Gap> gap = Measure(moving, piece);
  // Cores that already meet give no normal to stop against; Escape deals with those.
  if (!gap) return {};
  double travelled = 0;
  for (int advance = 0; advance < kMaxAdvances; ++advance) {
    const double approach = -gap->normal.dot(direction);
    // Tested before the width, so that a shape which touches or overlaps can still slide along or
    // move out.
    if (approach < kGrazingSlope) return {};
    if (gap->width < kTouchingGap) break;

    // Only the part of the motion that runs against the normal closes the gap: a width of 1
    // approached at 0.5 takes a stride of 2.
    const double stride = gap->width / approach;
    travelled += stride;
    if (travelled > reach) return {};
    moving.pose.getOrigin() += direction * stride;
    const std::optional<Gap> next = Measure(moving, piece);
    if (!next) break;
    gap = next;
  }
  return Impact{static_cast<float>(travelled), FromBullet(gap->point), FromBullet(gap->normal)};
}

/// Calls `visit` with the object itself if it is convex, or else with each triangle near `area`.
template <class Visit>
void ForEachPiece(const btCollisionObject& object, const Bounds& area, Visit visit) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  // What is not convex must be a triangle shape, since the cast below is unchecked; a compound
  // would break it.
  if (shape.isConvex()) return visit(Convex{static_cast<const btConvexShape&>(shape), pose});

  struct Triangles : btTriangleCallback {
    Triangles(Visit& visit, const btTransform& pose) : visit(visit), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
      if (!TestTriangleAgainstAabb2(corners, min, max)) return;
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      // The triangle lives only for this call, and Convex refers to it, so visit must not keep it.
      visit(Convex{triangle, pose});
    }

    Visit& visit;
    const btTransform& pose;
    btVector3 min, max;
  } triangles(visit, pose);
  // Triangle corners are in the mesh's own space, so the area is brought there, slightly enlarged
  // to keep what lies right on its edge.
  btTransformAabb(ToBullet(area.min), ToBullet(area.max), kTouchingGap, pose.inverse(),
                  triangles.min, triangles.max);
  static_cast<const btConcaveShape&>(shape).processAllTriangles(&triangles, triangles.min,
                                                                triangles.max);
}

std::optional<Impact> TraceTriangles(const Ray& ray, float reach, const btCollisionObject& mesh) {
  const btTransform from = At(ray.origin);
  const btTransform to = At(ray.PointAt(reach));
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  // Bullet only passes the object on to the result.
  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&mesh),
                                  mesh.getCollisionShape(), mesh.getWorldTransform(), result);
  if (!result.hasHit()) return {};
  return Impact{static_cast<float>(result.m_closestHitFraction * reach),
                FromBullet(result.m_hitPointWorld),
                Normalized(FromBullet(result.m_hitNormalWorld))};
}

}  // namespace

Bounds Convex::Swept(Vector3 offset) const {
  btVector3 min, max;
  shape.getAabb(pose, min, max);
  const Bounds here{FromBullet(min), FromBullet(max)};
  return here.Including({here.min + offset, here.max + offset});
}

bool Overlaps(const Convex& convex, const btCollisionObject& other) {
  bool isFound = false;
  ForEachPiece(other, convex.Swept({}), [&](const Convex& piece) {
    if (isFound) return;
    const std::optional<Gap> gap = Measure(convex, piece);
    isFound = !gap || gap->width <= 0;
  });
  return isFound;
}

bool Overlaps(const btCollisionObject& first, const btCollisionObject& second) {
  const btCollisionShape& shape = *first.getCollisionShape();
  // Swapping helps only if the other is convex; two meshes would swap without end.
  if (!shape.isConvex()) return Overlaps(second, first);
  return Overlaps({static_cast<const btConvexShape&>(shape), first.getWorldTransform()}, second);
}

Vector3 Escape(const Convex& convex, const btCollisionObject& other) {
  btVector3 longest(0, 0, 0);
  ForEachPiece(other, convex.Swept({}), [&](const Convex& piece) {
    const btVector3 way = EscapePiece(convex, piece);
    // Only the deepest piece counts: adding up two triangles of one surface would push out twice
    // as far.
    if (way.length2() > longest.length2()) longest = way;
  });
  return FromBullet(longest);
}

std::optional<Impact> Sweep(const Convex& convex, Vector3 direction, float reach,
                            const btCollisionObject& other) {
  std::optional<Impact> first;
  ForEachPiece(other, convex.Swept(direction * reach), [&](const Convex& piece) {
    const std::optional<Impact> impact = SweepPiece(convex, ToBullet(direction), reach, piece);
    if (!impact) return;
    first = impact;
    // Later pieces are searched only up to the nearest hit so far: after one at 3 of 10, a piece
    // at 5 is no longer found.
    reach = impact->distance;
  });
  return first;
}

std::optional<Impact> TraceRay(const Ray& ray, float reach, const btCollisionObject& other) {
  if (!other.getCollisionShape()->isConvex()) return TraceTriangles(ray, reach, other);
  const btSphereShape point(0);
  const Convex start{point, At(ray.origin)};
  if (Overlaps(start, other)) return {};
  std::optional<Impact> impact = Sweep(start, ray.direction, reach, other);
  // The sweep's point may lie slightly off the ray, so it is taken from the ray itself.
  if (impact) impact->point = ray.PointAt(impact->distance);
  return impact;
}

}  // namespace engine::detail
