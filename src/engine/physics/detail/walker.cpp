/*
 * Works out where an upright capsule ends up by sweeping it past obstacles, without moving the
 * collider itself. `Move` frees the capsule from overlaps, takes the sideways part in strides that
 * slide along walls or climb steps, and then sweeps the vertical part. All the sweeps go through
 * `Advance`, which stops at the nearest obstacle and backs off by the clearance. The walker keeps
 * a reference to the mover, which must outlive it.
 */
#include "engine/physics/detail/walker.h"

#include "engine/physics/detail/physics_system.h"
#include "engine/physics/queries.h"

namespace engine::detail {
namespace {

/// Kept between the capsule and what it meets, so that seams in a floor or a wall do not catch it.
constexpr float kClearance = 0.002f;
constexpr float kNegligible = 1e-5f;
constexpr int kMaxDeflections = 4;
constexpr int kMaxStrides = 16;

Vector3 AlongPlane(Vector3 offset, Vector3 normal) {
  return offset - normal * glm::dot(offset, normal);
}

}  // namespace

// The mover's shape must be a `RoundShape`, or `std::get` throws. A slope limit of 45 degrees
// makes `leastUpward` about 0.707, a trace less so that a slope right at the limit still counts.
// It stays above zero because the height of a walkable normal is used as a divisor.
Walker::Walker(const Collider& mover, float stepHeight, float slopeLimit)
    : mover(mover),
      size(std::get<RoundShape>(mover.Shape())),
      capsule(size.radius, 2 * size.halfSpine),
      stepHeight(stepHeight + kClearance),
      leastUpward(std::max(std::cos(glm::radians(slopeLimit)) - kNegligible, kNegligible)) {}

Stance Walker::Move(Stance stance, Vector3 offset) const {
  stance.center = Freed(stance.center);

  // Short strides take a flight of stairs one step at a time.
  const Vector3 sideways = Flat(offset);
  // A stride is at most half a radius long until the cap is reached: 0.5 sideways with a radius of
  // 0.3 gives 0.5 / 0.15 = 3.3, so four strides of 0.125. Beyond sixteen the strides grow longer
  // instead.
  const int strides = Clamp(CeilToInt(glm::length(sideways) / (size.radius / 2)), 0, kMaxStrides);
  for (int stride = 0; stride < strides; ++stride) {
    stance = Stride(stance, sideways / static_cast<float>(strides));
  }

  if (offset.y < 0) return Fall(stance.center, -offset.y);
  // Without any offset the stance keeps the ground height it came with. A stride drops it, unless
  // it ends on a step.
  if (offset.y == 0) return stance;
  Advance(stance.center, kUp * offset.y);
  return {stance.center};
}

// Each push counts at once, so the next volume is measured from the new place. Leaving one
// obstacle can lead into another, hence the further passes, until one moves the capsule by less
// than the clearance.
Vector3 Walker::Freed(Vector3 center) const {
  for (int attempt = 0; attempt < kMaxDeflections; ++attempt) {
    const Vector3 before = center;
    for (Volume* volume :
         GetSystem<PhysicsSystem>().Within(Convex{capsule, At(center)}.Swept({}))) {
      if (!IsObstacle(*volume)) continue;
      const Vector3 way = Escape({capsule, At(center)}, volume->object);
      // A rise has to be longer than the push it replaces: 0.1 along a normal of height 0.8
      // becomes 0.125 straight up.
      const Vector3 normal = Normalized(way);
      // Out of the ground it rises straight up, or it would creep downhill.
      center += IsWalkable(normal) ? kUp * (glm::length(way) / normal.y) : way;
    }
    if (glm::distance(center, before) < kClearance) break;
  }
  return center;
}

Stance Walker::Stride(const Stance& from, Vector3 offset) const {
  const Slide slide = SlideSideways(from.center, offset);
  if (!slide.isBlocked) return {slide.center};
  const std::optional<Stance> stepped = StepUp(from, offset);
  // The step counts only if it leads further along the wanted way than the slide did.
  const bool getsFurther = stepped && glm::dot(stepped->center - slide.center, offset) > 0;
  return getsFurther ? *stepped : Stance{slide.center};
}

Walker::Slide Walker::SlideSideways(Vector3 center, Vector3 offset) const {
  Slide slide{center};
  Vector3 rest = offset;
  std::optional<Vector3> lastWall;
  for (int deflection = 0; deflection < kMaxDeflections; ++deflection) {
    const std::optional<Impact> impact = Advance(slide.center, rest);
    if (!impact) break;
    // Only the part not yet covered remains: 0.1 stopped after 0.04 leaves 0.06. An earlier climb
    // is flattened away, as the next slope sets its own.
    rest = Flat(rest) * (1 - impact->distance / glm::length(rest));

    if (IsWalkable(impact->normal)) {
      // The climb that keeps the way within the slope: 0.4 along x against the normal (-0.6, 0.8,
      // 0) gives 0.24 / 0.8 = 0.3 upwards.
      rest.y = -glm::dot(rest, impact->normal) / impact->normal.y;
      continue;
    }
    slide.isBlocked = true;
    // Flattened, so that a leaning wall turns the walk aside without lifting or lowering it.
    const Vector3 wall = Normalized(Flat(impact->normal));
    rest = AlongPlane(rest, wall);
    // In a corner, sliding along this wall leads back into the last one. Stopping here keeps the
    // capsule from bouncing between the two.
    const bool isCornered = lastWall && glm::dot(rest, *lastWall) < -kNegligible &&
                            glm::dot(AlongPlane(offset, wall), *lastWall) < -kNegligible;
    if (isCornered || glm::dot(rest, offset) <= 0) break;
    lastWall = wall;
  }
  return slide;
}

// Goes up, across and back down to the starting height. If nothing is met on the way down, the
// stance has no ground height.
std::optional<Stance> Walker::StepUp(const Stance& from, Vector3 offset) const {
  Vector3 center = from.center;
  Advance(center, kUp * stepHeight);
  center = SlideSideways(center, offset).center;
  const std::optional<Impact> landing = Advance(center, kUp * (from.center.y - center.y));
  if (!landing) return Stance{center};

  // The edge of a step can touch the round foot above its lowest point, so the climb is measured
  // from the higher of feet and ground. Without a known ground, the feet decide.
  const float base = std::max(FeetHeight(from.center), from.groundHeight.value_or(-INFINITY));
  if (landing->point.y - base > stepHeight || !IsFooting(*landing, center)) return {};
  return Stance{center, landing->point.y};
}

Stance Walker::Fall(Vector3 center, float depth) const {
  // Reaches across the clearance, so that the gentlest push still finds the ground.
  const float startHeight = center.y;
  Vector3 rest = -kUp * (depth + kClearance);
  for (int deflection = 0; deflection < kMaxDeflections; ++deflection) {
    const std::optional<Impact> impact = Advance(center, rest);
    // Takes back the extra reach: from 1.0 with a depth of 0.1 the sweep ends at 0.898, and the
    // result is 0.9.
    if (!impact) return {{center.x, std::max(center.y, startHeight - depth), center.z}};
    if (IsFooting(*impact, center)) return {center, impact->point.y};
    rest = AlongPlane(rest * (1 - impact->distance / glm::length(rest)), impact->normal);
    if (rest.y >= 0) return {center, impact->point.y};  // Wedged between two slopes.
  }
  return {center};
}

std::optional<Impact> Walker::Advance(Vector3& center, Vector3 offset) const {
  float reach = glm::length(offset);
  if (reach < kNegligible) return {};
  const Vector3 direction = offset / reach;
  const Convex start{capsule, At(center)};

  std::optional<Impact> first;
  for (const Volume* volume : GetSystem<PhysicsSystem>().Within(start.Swept(offset))) {
    if (!IsObstacle(*volume)) continue;
    // Each impact shortens the reach for the sweeps that follow, so the last one found is the
    // nearest.
    if (const std::optional<Impact> impact = Sweep(start, direction, reach, volume->object)) {
      first = impact;
      reach = impact->distance;
    }
  }
  center += direction * reach;
  if (!first) return {};

  // It backs off the way it came from the ground, and level from a wall, so that it never drifts.
  const bool isVertical = Flat(direction) == Vector3();
  const Vector3 away = IsWalkable(first->normal) ? kUp : Normalized(Flat(first->normal));
  center += (isVertical ? -direction : away) * kClearance;
  return first;
}

bool Walker::IsFooting(const Impact& impact, Vector3 center) const {
  if (IsWalkable(impact.normal)) return true;
  if (impact.point.y - FeetHeight(center) > stepHeight) return false;

  // The round foot meets the edge of a step at a steep angle. What counts is the tread behind it.
  constexpr float kInset = 0.02f;
  constexpr float kProbeHeight = 0.1f;
  // The ray starts 0.02 behind the edge and 0.1 above it, and is 0.14 long, so it finds a tread up
  // to 0.04 below the point of contact.
  const Vector3 above =
      impact.point - Normalized(Flat(impact.normal)) * kInset + kUp * kProbeHeight;
  // All layers count, because `IsObstacle` does not look at layers either. The mover is left out,
  // as the ray could meet its own capsule.
  const QueryFilter filter{.layers = kAllLayers,
                           .skipTriggers = true,
                           .accepts = [&](const Collider& other) { return &other != &mover; }};
  const std::optional<Hit> tread = CastRay({above, -kUp}, kProbeHeight + 2 * kInset, filter);
  return tread && IsWalkable(tread->normal);
}

bool Walker::IsObstacle(const Volume& volume) const {
  if (volume.isTrigger || volume.isOnDynamicBody) return false;
  return !volume.collider.GetNode().IsWithin(mover.GetNode());
}

}  // namespace engine::detail
