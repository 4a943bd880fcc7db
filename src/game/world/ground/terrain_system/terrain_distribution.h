#pragma once

#include "game/world/ground/grass/grass_driver.h"
#include "game/world/ground/grass/instanced_renderer.h"
#include "game/world/ground/terrain_system/distributions.h"

namespace world::terrain_system {

class Terrain;

/// Grows grass on the `Terrain` of its node: each drawn frame it stamps, scatters and draws. While
/// the grass is hidden it does nothing, and the land keeps the dirt that it had.
class TerrainDistribution : public GrassDriver {
 public:
  static void Describe(engine::Fields<TerrainDistribution>& fields);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Draw(const engine::Camera& camera) override;
  std::vector<GrassDetailInstance> Stamps() const;

  GrassDistributionOnMesh grassDistributionOnMesh;
  HeightGrassDistribution heightGrassDistribution;
  InstancedRenderer instancedRenderer;
  engine::Ref<Terrain> terrain;
};

}  // namespace world::terrain_system
