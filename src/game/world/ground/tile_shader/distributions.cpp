/*
 * Runs the GPU steps that paint and scatter over a tiled ground. Two painters each turn a list of
 * records into a map sized after the tiled area, and the scatterer shapes the grass by both maps.
 * A painter needs `Initialize` before its first `Distribute`, and the maps should be painted
 * before the grass is scattered, or it follows their previous state.
 */
#include "game/world/ground/tile_shader/distributions.h"

#include "engine/render/materials/material.h"
#include "game/world/ground/grass/texture_utility.h"
#include "game/world/ground/tile_shader/utility.h"

namespace world::tile_shader {
namespace {

const engine::PropertyId kGroundDirtMask = "_DirtMaskTex";
const engine::PropertyId kDirtMask = "_DirtMask";
const engine::PropertyId kColliderMask = "_ColliderMask";
const engine::PropertyId kMaskGrassSize = "_MaskGrassSize";

// `TextureSize` floors each side before doubling it, so 10.7 by 8 units give 20 by 16 texels.
std::unique_ptr<engine::Texture> MapOver(engine::Vector3 size) {
  return texture_utility::GetRenderTexture(utility::TextureSize(size), /*isSmooth=*/true);
}

}  // namespace

void DirtDistribution::Initialize(engine::Vector3 size,
                                  const std::vector<DirtDetailInstance>& dirtDetails) {
  Prepare("DirtDistributeOnTarget", MapOver(size));
  Resize(dirtDetails);
}

void DirtDistribution::Distribute(const std::vector<DirtDetailInstance>& dirtDetails,
                                  engine::Material& tileMaterial) {
  Resize(dirtDetails);
  Paint();
  tileMaterial.SetTexture(kGroundDirtMask, Texture());
}

void HeightGrassDistribution::Initialize(engine::Vector3 size,
                                         const std::vector<GrassDetailInstance>& dirtDetails) {
  Prepare("GrassHeightDistributeOnTarget", MapOver(size));
  Resize(dirtDetails);
}

void HeightGrassDistribution::Distribute(const std::vector<GrassDetailInstance>& dirtDetails) {
  Resize(dirtDetails);
  Paint();
}

void Distribution::Distribute(DetailInstanceBuffer& buffer, engine::Ref<engine::Texture> dirtMask,
                              engine::Ref<engine::Texture> colliderMask,
                              const engine::Matrix& transform, const engine::Camera& camera,
                              const engine::Bounds& bounds) {
  kernel.SetTexture(kDirtMask, dirtMask);
  kernel.SetTexture(kColliderMask, colliderMask);
  // One size stands for both masks, so they have to cover the same area, and `dirtMask` must not
  // be null.
  kernel.SetVector(kMaskGrassSize, engine::Vector2(dirtMask->Size()));
  ScatterOverMesh(buffer, transform, camera, bounds);
}

}  // namespace world::tile_shader
