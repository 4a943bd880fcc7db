/*
 * Derives six inward planes from a clip matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const Matrix& worldToClip) {
  // Matrices index by column, so transposing makes the rows available.
  const Matrix rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w; the left side becomes row 3 + row 0 >= 0, the right side row
    // 3 - row 0 >= 0.
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  // Scales `w` along with the normal, so that it becomes a true distance.
  for (Vector4& plane : planes) plane /= glm::length(Vector3(plane));
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vector3 center = bounds.Center();
  const Vector3 extent = bounds.Size() * 0.5f;
  return std::ranges::all_of(planes, [&](const Vector4& plane) {
    const Vector3 normal(plane);
    // The last term reaches to the box corner furthest inwards, so a box fails only when it lies
    // wholly behind one plane.
    return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), extent) >= 0;
  });
}

}  // namespace engine
