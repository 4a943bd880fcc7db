#pragma once

#include <cstdint>
#include <vector>

#include "engine/models/geometry.h"

namespace engine {

/// Coarser copies of a mesh's parts, for where it looks small. They keep the flat faces of the
/// mesh: each face has a normal of its own, and the colours of the corners that it grew from.
struct DetailLevels {
  /// Each part has at most this many coarse levels.
  static constexpr int kMost = 2;

  struct Level {
    Geometry::Indices indices;  ///< Into the mesh's vertices, and after them `vertices`'.
    float error = 0;            ///< How far it strays from the mesh at most, in the mesh's units.
  };

  /// How the coarse copies may differ from the mesh.
  enum class Edges : std::uint8_t {
    kMove,  ///< Open edges may move as the rest does.
    kKeep,  ///< Open edges stay as they are, so that a piece still meets its neighbours.
  };
  static constexpr Edges kKeepEdges = Edges::kKeep;

  /// Makes them for `geometry`, whose lists are all filled. Parts that are cheap already, and
  /// those that would lose too little or their shape, get none.
  static DetailLevels Of(const Geometry& geometry, Edges edges = Edges::kMove);

  /// The coarsest level of `part` that strays at most `allowedError`: 0 stands for the part itself,
  /// and 1 for the first of `parts[part]`.
  int Pick(int part, float allowedError) const;
  /// The triangles of a level of `part`, as `Pick` counts them, of a mesh with `geometry`.
  const Geometry::Indices& IndicesOf(const Geometry& geometry, int part, int level) const;
  Vector3 PositionOf(const Geometry& geometry, std::uint32_t index) const {
    const std::size_t own = geometry.positions.size();
    return index < own ? geometry.positions[index] : vertices.positions[index - own];
  }

  /// The vertices of the coarse triangles, which all have their lists filled. Its parts are unused.
  Geometry vertices;
  /// For each part, its levels from coarse to coarser. It may be shorter than the mesh's parts.
  std::vector<std::vector<Level>> parts;
};

/// How much `matrix` stretches lengths at most.
float LargestScale(const Matrix& matrix);

}  // namespace engine
