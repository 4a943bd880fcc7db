#include "engine/render/pipeline/triangle_sieve.h"

#include "engine/render/frustum.h"

namespace engine {
namespace {

// How far a vertex shader may move a triangle, and the sine of the angle by which it may turn it.
constexpr float kMostShift = 0.25f;
constexpr float kMostTurn = 0.1f;

}  // namespace

void TriangleSieve::Vectors::Add(Vector3 vector) {
  x.push_back(vector.x);
  y.push_back(vector.y);
  z.push_back(vector.z);
}

TriangleSieve::TriangleSieve(const Geometry& geometry, int part) : indices(geometry.parts[part]) {
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Vector3 a = geometry.positions[indices[first]];
    const Vector3 b = geometry.positions[indices[first + 1]];
    const Vector3 c = geometry.positions[indices[first + 2]];
    const Vector3 center = (a + b + c) / 3.0f;
    centers.Add(center);
    normals.Add(glm::normalize(glm::cross(b - a, c - a)));
    radii.push_back(kMostShift + std::max({glm::distance(a, center), glm::distance(b, center),
                                           glm::distance(c, center)}));
  }
}

Geometry::Indices TriangleSieve::Sift(std::span<const Matrix> localToClips, bool isTwoSided) const {
  Geometry::Indices shown;
  std::vector<int> marks;
  Sift(localToClips, isTwoSided, shown, marks);
  return shown;
}

void TriangleSieve::Sift(std::span<const Matrix> localToClips, bool isTwoSided,
                         Geometry::Indices& shown, std::vector<int>& marks) const {
  marks.assign(radii.size(), 0);
  for (const Matrix& localToClip : localToClips) MarkShown(localToClip, isTwoSided, marks);

  // Every triangle is written, and the next one overwrites it unless it is marked: a branch here
  // would be guessed wrong half the time.
  shown.resize(indices.size());
  std::size_t count = 0;
  for (std::size_t triangle = 0; triangle < marks.size(); ++triangle) {
    std::copy_n(&indices[3 * triangle], 3, &shown[count]);
    count += 3 * marks[triangle];
  }
  shown.resize(count);
}

/// Asks what hides a triangle, so that a matrix or a normal that is not a number hides nothing.
void TriangleSieve::MarkShown(const Matrix& localToClip, bool isTwoSided,
                              std::span<int> marks) const {
  const auto planes = Frustum(localToClip).planes;
  // A point in a perspective view, and a direction in a parallel one.
  const Vector4 eye = isTwoSided ? Vector4(0) : glm::inverse(localToClip) * Vector4(0, 0, -1, 0);

  for (std::size_t index = 0; index < marks.size(); ++index) {
    const Vector3 center(centers.x[index], centers.y[index], centers.z[index]);
    const Vector3 normal(normals.x[index], normals.y[index], normals.z[index]);
    const Vector3 toEye = Vector3(eye) - center * eye.w;
    const float facing = glm::dot(normal, toEye);
    const bool facesAway =
        facing * std::abs(facing) < -kMostTurn * kMostTurn * glm::dot(toEye, toEye);

    const auto isBeyond = [&](int side) -> int {
      return glm::dot(Vector3(planes[side]), center) + planes[side].w < -radii[index];
    };
    marks[index] |= !(facesAway | isBeyond(0) | isBeyond(1) | isBeyond(2) | isBeyond(3));
  }
}

}  // namespace engine
