#pragma once

#include <memory>

#include "engine/render/compute/compute_shader.h"
#include "engine/render/materials/texture.h"

namespace world::terrain_system {

/// One run of a kernel that writes a map of floats.
class MapBake {
 public:
  virtual ~MapBake() = default;

  /// Runs the kernel.
  void Distribute();

  /// Where the kernel writes, on the GPU.
  engine::Ref<engine::Texture> Texture() const { return texture.get(); }
  /// A copy of the result that outlives the bake, and that code can read. It waits for the GPU.
  std::unique_ptr<engine::Texture> GetTexture();

 protected:
  /// `groupSide` is the width of the kernel's work groups, in texels.
  MapBake(engine::Kernel kernel, engine::Vector2Int size, int groupSide);

  engine::Kernel kernel;

 private:
  std::unique_ptr<engine::Texture> texture;
  int groupSide;
};

}  // namespace world::terrain_system
