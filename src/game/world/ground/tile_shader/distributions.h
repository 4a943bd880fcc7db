#pragma once

// The steps on the GPU that make a tiled ground's dirt and grass. `size` is that of the tiled area,
// and `position` the camera's, in texels.

#include <vector>

#include "game/world/ground/grass/map_painter.h"
#include "game/world/ground/grass/mesh_scatterer.h"
#include "game/world/ground/tile_shader/dirt.h"
#include "game/world/ground/tile_shader/tile_grass_collider.h"

namespace engine {
class Material;
}

namespace world::tile_shader {

/// Paints the sources of dirt into a map, and shows it on the ground's material.
class DirtDistribution : public MapPainter {
 public:
  void Initialize(engine::Vector3 size, const std::vector<DirtDetailInstance>& dirtDetails);
  void Distribute(const std::vector<DirtDetailInstance>& dirtDetails,
                  engine::Material& tileMaterial);
};

/// Paints the stamps into a map of heights.
class HeightGrassDistribution : public MapPainter {
 public:
  void Initialize(engine::Vector3 size, const std::vector<GrassDetailInstance>& dirtDetails);
  void Distribute(const std::vector<GrassDetailInstance>& dirtDetails);
};

/// Scatters grass over the merged tiles, shaped by those two maps.
class Distribution : public MeshScatterer {
 public:
  void Distribute(DetailInstanceBuffer& buffer, engine::Ref<engine::Texture> dirtMask,
                  engine::Ref<engine::Texture> colliderMask, const engine::Matrix& transform,
                  const engine::Camera& camera, const engine::Bounds& bounds);
};

}  // namespace world::tile_shader
