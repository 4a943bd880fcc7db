/*
 * Drives the grass of a terrain from its node, frame by frame. Creation looks up the `Terrain` and
 * prepares the stamp map and the mesh scatterer from its data. Each draw then paints the stamps,
 * scatters with the painted map and renders the result, so the three steps must keep that order.
 */
#include "game/world/ground/terrain_system/terrain_distribution.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/camera.h"
#include "game/world/ground/terrain_system/terrain.h"
#include "game/world/ground/terrain_system/terrain_data.h"

namespace world::terrain_system {

ENGINE_REGISTER(TerrainDistribution);

void TerrainDistribution::Describe(engine::Fields<TerrainDistribution>& fields) {
  fields.Required("grassDistributionOnMesh", &TerrainDistribution::grassDistributionOnMesh);
  fields.Required("heightGrassDistribution", &TerrainDistribution::heightGrassDistribution);
  fields.Required("instancedRenderer", &TerrainDistribution::instancedRenderer);
}

void TerrainDistribution::OnCreate() {
  // Comes first because `Stamps`, called just below, reads the scale from `terrain`.
  terrain = GetComponent<Terrain>();
  const TerrainData& data = *terrain->Data();
  heightGrassDistribution.Initialize(Stamps(), data.GrassColliderTextureSize(), data.Center(),
                                     data.Size());
  grassDistributionOnMesh.Initialize(*data.Mesh(), data.GetHeightGrass());
  GrassDriver::OnCreate();
}

void TerrainDistribution::OnDestroy() {
  grassDistributionOnMesh.Dispose();
  heightGrassDistribution.Dispose();
  GrassDriver::OnDestroy();
}

std::vector<GrassDetailInstance> TerrainDistribution::Stamps() const {
  return GrassCollider::GetDirtDetails(static_cast<float>(terrain->Data()->FactorSizeTexture()));
}

void TerrainDistribution::Draw(const engine::Camera& camera) {
  if (!IsGrassWanted()) return;
  const TerrainData& data = *terrain->Data();
  if (!buffer) {
    // Buffer and material copy are made at the first draw that wants grass, so hidden grass costs
    // neither. The capacity is one instance for each texel of the baked maps: 256 by 256 gives
    // 65536.
    instancedRenderer.CopyMaterial();
    buffer = instancedRenderer.CreateBuffer(data.TextureSize().x * data.TextureSize().y);
  }

  // Stamps are gathered anew, so one that was moved, enabled or changed since the last frame takes
  // effect.
  heightGrassDistribution.Distribute(Stamps());
  const auto stamped = heightGrassDistribution.Texture();
  ShareDirt(stamped, data.Bounds());
  grassDistributionOnMesh.Distribute(*buffer, GetNode().LocalToWorld(), camera, stamped);
  instancedRenderer.Render(*buffer, stamped, data.Bounds());
}

}  // namespace world::terrain_system
