/*
 * Builds and measures polygon meshes whose faces refer to shared points by index, and makes
 * repeatable noise. Add supplies the indices that Bridge joins into faces, so points must go in
 * first. Corner order carries a face's outward direction, which Facing reads and Transform
 * preserves.
 */
#include "tools/content/shapes/surface.h"

#include "engine/models/geometry.h"

namespace content {

std::vector<int> Surface::Add(const std::vector<Vector3>& added) {
  std::vector<int> indices;
  for (const Vector3& point : added) {
    indices.push_back(static_cast<int>(points.size()));
    points.push_back(point);
  }
  return indices;
}

void Surface::Bridge(const std::vector<int>& lower, const std::vector<int>& upper,
                     std::optional<Color> color) {
  const std::size_t count = std::max(lower.size(), upper.size());
  if (count < 2) return;
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<int> corners = {lower[i % lower.size()], lower[(i + 1) % lower.size()],
                                upper[(i + 1) % upper.size()], upper[i % upper.size()]};
    // A single-point loop repeats its index, and dropping the neighbouring repeat turns the quad
    // into a triangle: lower {7} and upper {0, 1, 2} first give {7, 7, 1, 0}, then {7, 1, 0}.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    faces.push_back({std::move(corners), color});
  }
}

void Surface::Transform(const Matrix& matrix) {
  for (Vector3& point : points) point = matrix * engine::Vector4(point, 1);
  if (glm::determinant(matrix) >= 0) return;
  // A mirroring matrix flips the winding, so {0, 1, 2, 3} becomes {0, 3, 2, 1} to stay clockwise
  // from outside.
  for (Face& face : faces) std::reverse(face.corners.begin() + 1, face.corners.end());
}

engine::Bounds Surface::ComputeBounds() const {
  return engine::Geometry{.positions = points}.ComputeBounds();
}

Vector3 Surface::Facing(const Face& face) const {
  const Vector3 origin = points[face.corners.front()];
  Vector3 sum;
  for (std::size_t i = 2; i < face.corners.size(); ++i) {
    sum += glm::cross(points[face.corners[i - 1]] - origin, points[face.corners[i]] - origin);
  }
  return sum;
}

Vector3 Surface::Center(const Face& face) const {
  Vector3 sum;
  for (const int corner : face.corners) sum += points[corner];
  return sum / static_cast<float>(face.corners.size());
}

float HashAt(Vector3 point, int seed) {
  constexpr float kCellsPerUnit = 512;
  constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
  auto hash = static_cast<std::uint32_t>(seed);
  for (int axis = 0; axis < 3; ++axis) {
    // Adding 1 keeps seed 0 at the origin from staying 0 through every round.
    hash += static_cast<std::uint32_t>(engine::RoundToInt(point[axis] * kCellsPerUnit)) + 1;
    for (int round = 0; round < 2; ++round) hash = (hash ^ (hash >> 15)) * kGoldenRatio;
  }
  return static_cast<float>(hash >> 16) / 0x7FFF - 1;
}

float NoiseAt(Vector3 point, int seed) {
  const Vector3 cell = glm::floor(point);
  const Vector3 blend = glm::smoothstep(Vector3(0), Vector3(1), point - cell);
  float sum = 0;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(i & 1, (i >> 1) & 1, i >> 2);
    // Takes blend on axes where the corner is 1 and 1 - blend elsewhere, so the eight weights sum
    // to 1.
    const Vector3 weight = glm::mix(1.0f - blend, blend, corner);
    sum += HashAt(cell + corner, seed) * weight.x * weight.y * weight.z;
  }
  return sum;
}

}  // namespace content
