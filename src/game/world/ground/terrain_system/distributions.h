#pragma once

// The steps on the GPU that make a terrain's grass.

#include <vector>

#include "game/world/ground/grass/map_painter.h"
#include "game/world/ground/grass/mesh_scatterer.h"
#include "game/world/ground/terrain_system/grass_collider.h"

namespace world::terrain_system {

class TerrainData;

/// Paints the stamps into a map of heights and dirt.
class HeightGrassDistribution : public MapPainter {
 public:
  void Initialize(const std::vector<GrassDetailInstance>& dirtDetails,
                  engine::Vector2Int textureSize, engine::Vector3 centerWorld,
                  engine::Vector3 sizeWorld);
  void Distribute(const std::vector<GrassDetailInstance>& dirtDetails);
};

/// Scatters grass over the terrain's mesh, shaped by that map.
class GrassDistributionOnMesh : public MeshScatterer {
 public:
  void Distribute(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                  const engine::Camera& camera, engine::Ref<engine::Texture> grassColliders);
};

/// Scatters grass over the terrain's baked height map instead, without mask or stamps.
class GrassDistribution : public Scatterer {
 public:
  void Initialize(engine::Ref<TerrainData> data);
  void Distribute(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                  const engine::Camera& camera);

 private:
  engine::Ref<TerrainData> terrainData;
};

}  // namespace world::terrain_system
