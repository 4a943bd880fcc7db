#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine {

/// Triangles, as a plain value. Each list of vertex data is as long as `positions`, or empty.
///
/// The triangle (a, b, c) faces along cross(b - a, c - a): from the front, it runs clockwise.
struct Geometry {
  using Indices = std::vector<std::uint32_t>;  ///< Three to a triangle.

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Color> colors;  ///< sRGB, with any baked occlusion multiplied in.
  std::vector<Vector2> uvs;
  std::vector<Indices> parts;  ///< One for each material.

  /// The triangles of all parts in one list.
  Indices AllIndices() const;
  int TriangleCount() const;
  Bounds ComputeBounds() const;

  /// Gives empty lists their defaults (computed normals, white, zero). Throws `Error` when a list
  /// has the wrong length or an index leads nowhere.
  void Complete();

  /// Each vertex gets the mean direction of the triangles that share it.
  void RecalculateNormals();

  /// A mirroring `matrix` keeps the triangles facing outwards.
  void Transform(const Matrix& matrix);

  /// Adds a copy of `other`, moved by `matrix`. Its parts join those from `firstPart` on.
  void Append(const Geometry& other, const Matrix& matrix = Matrix(1), int firstPart = 0);
};

}  // namespace engine
