#pragma once

#include <memory>

#include "engine/render/materials/material.h"
#include "game/world/ground/grass/detail_instance_buffer.h"

namespace engine {
class Mesh;
}

namespace world {

/// Draws a mesh once for each record of a `DetailInstanceBuffer`, and its blossoms once for each
/// tuft that blooms.
class InstancedRenderer {
 public:
  static void Describe(engine::Fields<InstancedRenderer>& fields);

  /// From now on it draws with a copy of its material, and leaves the authored one alone.
  void CopyMaterial() { tmpMaterial = material->Copy(); }

  /// A buffer with room for that many instances of the mesh.
  std::unique_ptr<DetailInstanceBuffer> CreateBuffer(int lenght) const;

  /// For the frame that is being drawn.
  void Render(const DetailInstanceBuffer& buffer, engine::Ref<engine::Texture> dirtMask,
              const engine::Bounds& worldBounds);

 private:
  engine::Ref<engine::Material> material;
  engine::Ref<engine::Mesh> mesh;
  std::unique_ptr<engine::Material> tmpMaterial;
  std::unique_ptr<engine::Material> blossomMaterial;  ///< The same, with the blooming tufts.
};

}  // namespace world
