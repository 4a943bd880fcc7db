/*
 * Builds a wavy grid mesh whose heights come from a fixed formula, so a test can compute the exact
 * height at a vertex.
 */
#pragma once

#include "engine/models/geometry.h"

namespace tests {

inline float HillHeight(float x, float z) {
  return 2 * std::sin(x * 0.2f) * std::cos(z * 0.15f) + 0.3f * std::sin(z * 0.6f);
}

/// Rolling ground of `size` by `size` cells of one unit, around the origin.
inline engine::Geometry Hills(std::uint32_t size) {
  engine::Geometry geometry;
  engine::Geometry::Indices& indices = geometry.parts.emplace_back();
  const std::uint32_t row = size + 1;
  for (std::uint32_t at = 0; at < row * row; ++at) {
    const engine::Vector2 place = engine::Vector2(at % row, at / row) - size / 2.0f;
    geometry.positions.emplace_back(place.x, HillHeight(place.x, place.y), place.y);
    // The last column and row have vertices but start no cell: size 2 gives 9 vertices and 4
    // cells. Both triangles are wound to face up.
    if (at % row == size || at / row == size) continue;
    indices.insert(indices.end(), {at, at + row, at + 1, at + 1, at + row, at + row + 1});
  }
  return geometry;
}

}  // namespace tests
