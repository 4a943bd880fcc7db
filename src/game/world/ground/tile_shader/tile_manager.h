#pragma once

#include <memory>

#include "engine/models/mesh.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace world::tile_shader {

/// Merges the scene's tiles into one ground, and starts its grass and dirt. Its node stands at the
/// origin, and has a `Details`, a `MeshRenderer` and a `MeshCollider`.
class TileManager : public engine::Component {
 public:
  static void Describe(engine::Fields<TileManager>& fields);

  engine::Ref<engine::Texture> DirtTexture() const;

  /// Shows the merged tiles, and collides with them, in place of the tiles themselves.
  void CreateMesh();

 private:
  void Start() override;
  engine::Routine SetUp();

  engine::Ref<engine::Texture> mask;  ///< Where grass grows. The content compiler bakes it.
  engine::Ref<engine::Material> tileMaterial;
  std::unique_ptr<engine::Mesh> mesh;
};

}  // namespace world::tile_shader
