#pragma once

#include <vector>

#include "game/world/ground/grass/stamp.h"

namespace world::terrain_system {

/// A stamp as the kernel reads it.
struct GrassDetailInstance {
  engine::Vector3 position;  ///< In the world.
  engine::Vector2 size;      ///< In texels,
  float radius = 0;          ///< as is this.
  float height = 0;
  float dirt = 0;
};

/// Sets how tall and how dirty the terrain's grass is around its node. Where stamps overlap, the
/// lowest height and the highest dirt hold.
class GrassCollider : public Stamp<GrassCollider> {
 public:
  static void Describe(engine::Fields<GrassCollider>& fields);

  /// A record for each of `All`, and never none. `texelSize` is in texels to a unit.
  static std::vector<GrassDetailInstance> GetDirtDetails(float texelSize);

  float GrassDirt() const { return grassDirt; }  ///< 0 is clean, 1 fully dirty.
  void UpdateGrassDirt(float value) { grassDirt = value; }
  float Height() const { return height; }  ///< 1 is the grass's full height.
  void UpdateHeightGrass(float value) { height = value; }

 private:
  float height = 0.3f;
  float grassDirt = 0;
};

}  // namespace world::terrain_system
