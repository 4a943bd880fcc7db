#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace content {

/// The surface of one collider, in the world.
struct SceneryPiece {
  using Triangle = std::array<engine::Vector3, 3>;

  std::vector<Triangle> triangles;
  engine::Bounds bounds;
  bool isFilled = false;  ///< It is convex, and has no room inside.
};

/// The colliders on `layers`, at or below `root`, that are switched on and will never move.
std::vector<SceneryPiece> CollectScenery(const engine::Node& root, engine::LayerMask layers);

}  // namespace content
