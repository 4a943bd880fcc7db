/*
 * Binds a source map and an output of the same size to a blur kernel, which the base's Distribute
 * then runs.
 */
#include "game/world/ground/bakes/smooth_texture.h"

namespace world::terrain_system {
namespace {

constexpr int kGroupSide = 2;

}  // namespace

SmoothTexture::SmoothTexture(const engine::ComputeShader& computeShader,
                             engine::Ref<engine::Texture> renderTexture, int smooth)
    : MapBake(computeShader.FindKernel("SmoothTexture"), renderTexture->Size(), kGroupSide) {
  // The source is only referenced, so it must be filled and still alive when Distribute runs.
  kernel.SetTexture("_InputTexture", renderTexture);
  kernel.SetTexture("_OutputTexture", Texture());
  kernel.SetInt("_TextureWidth", renderTexture->Size().x);
  kernel.SetInt("_TextureHeight", renderTexture->Size().y);
  kernel.SetInt("_Smooth", smooth);
}

}  // namespace world::terrain_system
