#include "tools/content/shapes/occlusion.h"

namespace content {
namespace {

using engine::Vector3;

constexpr int kRays = 16;
constexpr float kReachShare = 0.3f;  ///< Of the model's diagonal,
constexpr float kMaxReach = 2;       ///< up to this many units.
constexpr float kLift = 0.002f;      ///< Keeps a ray from meeting the face that it leaves.
/// The corner of a face is often buried in its neighbour, so it is measured a little further in.
constexpr float kInset = 0.3f;
/// Shade is cool, as if lit by the sky alone.
constexpr engine::Color kDeepestShade{0.52f, 0.51f, 0.6f};

/// Directions around +Z on an even spiral, denser where light counts for more.
const std::array<Vector3, kRays> kDirections = [] {
  constexpr float kGoldenAngle = 2.39996f;
  std::array<Vector3, kRays> directions;
  for (int i = 0; i < kRays; ++i) {
    const float spread = std::sqrt((i + 0.5f) / kRays);
    directions[i] = {spread * std::cos(i * kGoldenAngle), spread * std::sin(i * kGoldenAngle),
                     std::sqrt(1 - spread * spread)};
  }
  return directions;
}();

}  // namespace

Occlusion::Occlusion(const engine::Geometry& whole, bool hasFloor)
    : caster(whole),
      reach(std::min(kReachShare * glm::length(whole.ComputeBounds().Size()), kMaxReach)),
      hasFloor(hasFloor) {}

Occlusion::Sample Occlusion::Measure(Vector3 point, Vector3 normal) const {
  const engine::Quaternion frame = engine::LookRotation(normal);
  float shade = 0;
  int fromBehind = 0;
  for (const Vector3& direction : kDirections) {
    const engine::Ray ray{point + normal * kLift, frame * direction};
    float distance = reach;
    if (hasFloor && ray.direction.y < 0) {
      distance = engine::Clamp(ray.origin.y / -ray.direction.y, 0.0f, reach);
    }
    if (const std::optional<RayCaster::Hit> hit = caster.Cast(ray, distance)) {
      distance = hit->distance;
      fromBehind += hit->isFromBehind;
    }
    shade += 1 - distance / reach;
  }
  return {shade / kRays, fromBehind > kRays / 3 ? 0.01f : 1};
}

void Occlusion::Darken(engine::Geometry& geometry, const engine::Matrix& toModel,
                       float strength) const {
  engine::Geometry placed = geometry;
  placed.Transform(toModel);
  const engine::Geometry::Indices indices = placed.AllIndices();

  std::vector<Sample> sums(placed.positions.size());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3 a = placed.positions[indices[i]], b = placed.positions[indices[i + 1]],
                  c = placed.positions[indices[i + 2]];
    const Vector3 facing = glm::cross(b - a, c - a);
    if (facing == Vector3(0)) continue;
    for (const std::uint32_t vertex : std::span(indices).subspan(i, 3)) {
      const Vector3 point = glm::mix(placed.positions[vertex], (a + b + c) / 3.0f, kInset);
      const Sample sample = Measure(point, glm::normalize(facing));
      sums[vertex].shade += sample.shade * sample.weight;
      sums[vertex].weight += sample.weight;
    }
  }

  for (std::size_t vertex = 0; vertex < sums.size(); ++vertex) {
    if (sums[vertex].weight == 0) continue;
    const float shade = strength * sums[vertex].shade / sums[vertex].weight;
    geometry.colors[vertex] =
        geometry.colors[vertex] * engine::Lerp(engine::kWhite, kDeepestShade, shade);
  }
}

}  // namespace content
