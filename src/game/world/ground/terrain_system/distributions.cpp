/*
 * Feeds three kernels: one paints the stamps into a map, one scatters grass over a mesh using that
 * map, and one scatters over a baked height map. Each `Distribute` sets its inputs on the kernel
 * and then starts it, so anything set afterwards misses that run. The first painter needs its
 * `Initialize` beforehand, which fixes the map's size and bounds; later calls replace just the
 * stamps.
 */
#include "game/world/ground/terrain_system/distributions.h"

#include "game/world/ground/grass/ground_map.h"
#include "game/world/ground/grass/texture_utility.h"
#include "game/world/ground/terrain_system/terrain_data.h"

namespace world::terrain_system {
namespace {

using engine::PropertyId;

const PropertyId kTextureSize = "_TextureSize";
const PropertyId kGrassColliders = "_GrassCollidersMask";
const PropertyId kGrassCollidersSize = "_GrassColliderSize";
const PropertyId kHeightmap = "_Heightmap";
const PropertyId kWidth = "_Width";
const PropertyId kHeight = "_Height";
const PropertyId kMinY = "_MinY";
const PropertyId kMaxY = "_MaxY";
const PropertyId kOffset = "_Offset";

// Has to agree with the group size that the kernel declares. A map 64 texels wide then takes 8
// groups across.
constexpr int kHeightmapGroupSide = 8;  ///< In texels.

}  // namespace

void HeightGrassDistribution::Initialize(const std::vector<GrassDetailInstance>& dirtDetails,
                                         engine::Vector2Int textureSize,
                                         engine::Vector3 centerWorld, engine::Vector3 sizeWorld) {
  // `Prepare` is given the kernel's name, so it precedes the lines that set inputs on `kernel`.
  Prepare("GrassHeightDistributeOnTarget",
          texture_utility::GetRenderTexture(textureSize, /*isSmooth=*/false));
  Resize(dirtDetails);
  SetMapBounds(kernel, engine::Bounds::Around(centerWorld, sizeWorld));
  kernel.SetVector(kTextureSize, engine::Vector2(textureSize));
}

void HeightGrassDistribution::Distribute(const std::vector<GrassDetailInstance>& dirtDetails) {
  // The number of stamps can change between frames, so the list is renewed before each painting.
  Resize(dirtDetails);
  Paint();
}

void GrassDistributionOnMesh::Distribute(DetailInstanceBuffer& buffer,
                                         const engine::Matrix& transform,
                                         const engine::Camera& camera,
                                         engine::Ref<engine::Texture> grassColliders) {
  kernel.SetTexture(kGrassColliders, grassColliders);
  kernel.SetVector(kGrassCollidersSize, engine::Vector2(grassColliders->Size()));
  ScatterOverMesh(buffer, transform, camera, bounds);
}

void GrassDistribution::Initialize(engine::Ref<TerrainData> data) {
  terrainData = data;
  FindKernel();
}

void GrassDistribution::Distribute(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                                   const engine::Camera& camera) {
  // Map, size and height range are read from the data on each call rather than kept from
  // `Initialize`, so a new bake shows in the next scatter. The range tells the kernel which
  // heights the map's 0 and 1 stand for.
  const engine::Vector2Int size = terrainData->GetHeightMap()->Size();
  kernel.SetTexture(kHeightmap, terrainData->GetHeightMap());
  kernel.SetInt(kWidth, size.x);
  kernel.SetInt(kHeight, size.y);
  kernel.SetFloat(kMinY, terrainData->MinY());
  kernel.SetFloat(kMaxY, terrainData->MaxY());
  kernel.SetVector(kOffset, terrainData->Offset());
  SetMapBounds(kernel, terrainData->Bounds());
  Scatter(buffer, transform, camera, GroupsOver(size, kHeightmapGroupSide));
}

}  // namespace world::terrain_system
