#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/models/geometry.h"

namespace content {

/// Finds where rays meet a fixed set of triangles. For bakes.
class RayCaster {
 public:
  struct Hit {
    float distance = 0;
    bool isFromBehind = false;
  };

  explicit RayCaster(const engine::Geometry& geometry);

  /// The nearest hit within `reach`.
  std::optional<Hit> Cast(const engine::Ray& ray, float reach) const;

 private:
  struct Triangle {
    engine::Vector3 origin, first, second;  ///< A corner and the two edges that leave it.
  };

  /// A box of the tree, in depth-first order. Only the leaves hold triangles.
  struct Box {
    engine::Bounds bounds;
    std::span<const Triangle> triangles;
    std::size_t next = 0;  ///< The first box that is not inside this one.
  };

  void Split(std::span<Triangle> group);
  static std::optional<Hit> Meet(const engine::Ray& ray, const Triangle& triangle);

  std::vector<Triangle> triangles;
  std::vector<Box> boxes;
};

}  // namespace content
