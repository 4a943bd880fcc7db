#pragma once

#include "game/world/ground/grass/grass_driver.h"
#include "game/world/ground/grass/instanced_renderer.h"
#include "game/world/ground/tile_shader/distributions.h"

namespace engine {
class MeshRenderer;
}

namespace world::tile_shader {

/// Paints dirt on a tiled ground and grows grass on it, in each drawn frame once its `TileManager`
/// has initialised it. The dirt is kept up to date even while the grass is hidden.
class Details : public GrassDriver {
 public:
  static void Describe(engine::Fields<Details>& fields);

  void Initialize(engine::Ref<engine::Camera> camera, engine::Ref<engine::Mesh> mesh,
                  engine::Ref<engine::MeshRenderer> meshRenderer,
                  engine::Ref<engine::Texture> mask);

  engine::Ref<engine::Texture> DirtTexture() const { return dirtDistribution.Texture(); }

 private:
  void OnDestroy() override;
  void Draw(const engine::Camera& camera) override;
  void PaintMaps();

  Distribution distribution;
  DirtDistribution dirtDistribution;
  HeightGrassDistribution heightGrassDistribution;
  InstancedRenderer renderer;

  bool isInitialize = false;
  engine::Vector3 centerWorld;
  engine::Vector3 worldSize;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Mesh> mesh;
};

}  // namespace world::tile_shader
