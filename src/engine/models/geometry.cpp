/*
 * Checks, transforms and joins triangle meshes whose vertex lists run in parallel. Complete fills
 * empty lists and checks lengths and indices, the latter first, because RecalculateNormals looks
 * positions up unchecked. Append completes and transforms a copy of the other mesh before adding
 * it, so a mismatch there throws while this mesh is still unchanged.
 */
#include "engine/models/geometry.h"

#include "engine/base/error.h"

namespace engine {
namespace {

template <class T>
void FillOrCheck(std::vector<T>& list, std::size_t count, std::string_view name) {
  // An empty list counts as missing and gets default values; a partly filled one throws.
  if (list.empty()) list.resize(count);
  if (list.size() != count) throw Error("{} {} for {} vertices", list.size(), name, count);
}

/// Appends `added` after the first `count` entries, which are made up if `list` lacks them.
template <class T>
void AppendAfter(std::vector<T>& list, std::size_t count, const std::vector<T>& added) {
  list.resize(count);
  list.insert(list.end(), added.begin(), added.end());
}

}  // namespace

Geometry::Indices Geometry::AllIndices() const {
  Indices all;
  for (const Indices& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

int Geometry::TriangleCount() const {
  std::size_t corners = 0;
  for (const Indices& part : parts) corners += part.size();
  return static_cast<int>(corners / 3);
}

Bounds Geometry::ComputeBounds() const {
  if (positions.empty()) return {};
  Bounds bounds{positions.front(), positions.front()};
  for (const Vector3& position : positions) bounds = bounds.Including({position, position});
  return bounds;
}

void Geometry::Complete() {
  for (const Indices& part : parts) {
    if (part.size() % 3 != 0) throw Error("{} indices do not make whole triangles", part.size());
    for (const std::uint32_t index : part) {
      if (index >= positions.size()) throw Error("no vertex {} among {}", index, positions.size());
    }
  }
  if (normals.empty()) RecalculateNormals();
  FillOrCheck(normals, positions.size(), "normals");
  FillOrCheck(colors, positions.size(), "colours");
  FillOrCheck(uvs, positions.size(), "uvs");
}

void Geometry::RecalculateNormals() {
  normals.assign(positions.size(), Vector3());
  const Indices indices = AllIndices();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vector3 origin = positions[indices[i]];
    // Left unnormalized: its length is twice the triangle's area, so larger triangles weigh more
    // in a shared vertex's normal.
    const Vector3 facing =
        glm::cross(positions[indices[i + 1]] - origin, positions[indices[i + 2]] - origin);
    for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += facing;
  }
  for (Vector3& normal : normals) {
    // Not `Normalized`: the sum for a few tiny triangles is below its threshold.
    const float length = glm::length(normal);
    // A zero sum, as for a vertex that no triangle uses, would divide by zero, so it becomes kUp.
    normal = length > 0 ? normal / length : kUp;
  }
}

void Geometry::Transform(const Matrix& matrix) {
  for (Vector3& position : positions) position = matrix * Vector4(position, 1);

  // The cofactors turn normals as the inverse transpose would, and exist for a zero scale too.
  const glm::mat3 axes(matrix);
  const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));
  const bool isMirrored = glm::determinant(axes) < 0;
  for (Vector3& normal : normals) {
    // The cofactors are the inverse transpose times the determinant, so a negative one flips them:
    // mirroring X would turn (0, 1, 0) into (0, -1, 0) if it were not negated first.
    const Vector3 turned = cofactors * (isMirrored ? -normal : normal);
    // A normal that the matrix flattens to nothing keeps its old direction.
    if (glm::length(turned) > 0) normal = glm::normalize(turned);
  }

  if (!isMirrored) return;
  for (Indices& part : parts) {
    for (std::size_t i = 0; i + 2 < part.size(); i += 3) std::swap(part[i + 1], part[i + 2]);
  }
}

void Geometry::Append(const Geometry& other, const Matrix& matrix, int firstPart) {
  Geometry added = other;
  added.Complete();
  added.Transform(matrix);
  // Has to come before the lists grow, or AppendAfter would pad the missing normals with default
  // values.
  if (normals.empty()) RecalculateNormals();

  const auto offset = static_cast<std::uint32_t>(positions.size());
  AppendAfter(positions, offset, added.positions);
  AppendAfter(normals, offset, added.normals);
  AppendAfter(colors, offset, added.colors);
  AppendAfter(uvs, offset, added.uvs);

  // With one part here and a firstPart of 3, parts 1 and 2 are created empty.
  parts.resize(std::max(parts.size(), firstPart + added.parts.size()));
  for (std::size_t part = 0; part < added.parts.size(); ++part) {
    for (const std::uint32_t index : added.parts[part]) {
      // With 4 vertices already here, added index 2 becomes 6.
      parts[firstPart + part].push_back(offset + index);
    }
  }
}

}  // namespace engine
