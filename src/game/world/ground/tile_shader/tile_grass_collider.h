#pragma once

#include <vector>

#include "game/world/ground/grass/stamp.h"

namespace world::tile_shader {

/// A stamp as the kernel reads it, in texels.
struct GrassDetailInstance {
  engine::Vector2 position;
  engine::Vector2 size;
  float radius = 0;
};

/// Keeps the tiled ground around its node free of grass.
class TileGrassCollider : public Stamp<TileGrassCollider> {
 public:
  static void Describe(engine::Fields<TileGrassCollider>& fields);

  /// A record for each of `All` on the map of that area, and never none.
  static std::vector<GrassDetailInstance> GetDirtDetails(engine::Vector3 centerWorld,
                                                         engine::Vector3 worldSize);
};

}  // namespace world::tile_shader
