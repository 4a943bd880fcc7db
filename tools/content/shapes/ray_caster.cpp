/*
 * Sorts triangles into a tree of boxes once, then answers ray queries by walking that tree. The
 * boxes lie in one array in depth-first order, so `Cast` needs no stack: it steps to the next box,
 * or jumps past all that a missed box contains. Leaves point into `triangles`, which must
 * therefore not be resized after `Split`.
 */
#include "tools/content/shapes/ray_caster.h"

namespace content {

using engine::Vector3;

RayCaster::RayCaster(const engine::Geometry& geometry) {
  const engine::Geometry::Indices indices = geometry.AllIndices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3 origin = geometry.positions[indices[i]];
    triangles.push_back({origin, geometry.positions[indices[i + 1]] - origin,
                         geometry.positions[indices[i + 2]] - origin});
  }
  // `Split` reads the first triangle of its group, so it must not get an empty one. Without boxes,
  // `Cast` finds nothing.
  if (!triangles.empty()) Split(triangles);
}

void RayCaster::Split(std::span<Triangle> group) {
  constexpr std::size_t kLeafSize = 4;
  engine::Bounds bounds{group.front().origin, group.front().origin};
  for (const auto& [origin, first, second] : group) {
    for (const Vector3& corner : {origin, origin + first, origin + second}) {
      bounds = bounds.Including({corner, corner});
    }
  }

  // Kept as an index because the recursion grows `boxes` and may move its elements.
  const std::size_t self = boxes.size();
  boxes.push_back({bounds});
  if (group.size() <= kLeafSize) {
    boxes[self].triangles = group;
  } else {
    const Vector3 size = bounds.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const std::size_t half = group.size() / 2;
    // Orders by three times the centre, which spares a division. Halving by count ends even if all
    // centres coincide: 10 triangles become 5 and 5, then leaves of 2 and 3.
    std::ranges::nth_element(group, group.begin() + half, {}, [axis](const Triangle& triangle) {
      return 3 * triangle.origin[axis] + triangle.first[axis] + triangle.second[axis];
    });
    Split(group.first(half));
    Split(group.subspan(half));
  }
  // Both halves are stored by now, so the size is the first index past this subtree.
  boxes[self].next = boxes.size();
}

std::optional<RayCaster::Hit> RayCaster::Meet(const engine::Ray& ray, const Triangle& triangle) {
  const Vector3 across = glm::cross(ray.direction, triangle.second);
  const float determinant = glm::dot(triangle.first, across);
  // The ray runs along the triangle's plane, or the triangle has no area.
  if (std::abs(determinant) < 1e-12f) return {};

  const Vector3 offset = ray.origin - triangle.origin;
  const Vector3 upright = glm::cross(offset, triangle.first);
  const float u = glm::dot(offset, across) / determinant;
  const float v = glm::dot(ray.direction, upright) / determinant;
  const float distance = glm::dot(triangle.second, upright) / determinant;
  if (u < 0 || v < 0 || u + v > 1 || distance <= 0) return {};
  // A negative determinant means that the ray travels the way the face's normal points.
  return Hit{distance, determinant < 0};
}

std::optional<RayCaster::Hit> RayCaster::Cast(const engine::Ray& ray, float reach) const {
  // A zero component becomes infinite, so that axis either sets no limit or rules the box out.
  const Vector3 slowness = 1.0f / ray.direction;
  std::optional<Hit> nearest;
  for (std::size_t index = 0; index < boxes.size();) {
    const Box& box = boxes[index];
    const Vector3 toMin = (box.bounds.min - ray.origin) * slowness;
    const Vector3 toMax = (box.bounds.max - ray.origin) * slowness;
    const Vector3 enter = glm::min(toMin, toMax), leave = glm::max(toMin, toMax);
    if (std::max({enter.x, enter.y, enter.z, 0.0f}) >
        std::min({leave.x, leave.y, leave.z, reach})) {
      index = box.next;
      continue;
    }
    for (const Triangle& triangle : box.triangles) {
      const std::optional<Hit> hit = Meet(ray, triangle);
      if (!hit || hit->distance > reach) continue;
      nearest = hit;
      // Shortening the reach also skips later boxes that lie beyond this hit.
      reach = hit->distance;
    }
    ++index;
  }
  return nearest;
}

}  // namespace content
