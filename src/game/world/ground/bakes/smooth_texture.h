#pragma once

#include "game/world/ground/bakes/map_bake.h"

namespace world::terrain_system {

/// A copy of a map, blurred over a radius of `smooth` texels.
class SmoothTexture : public MapBake {
 public:
  SmoothTexture(const engine::ComputeShader& computeShader,
                engine::Ref<engine::Texture> renderTexture, int smooth);
};

}  // namespace world::terrain_system
