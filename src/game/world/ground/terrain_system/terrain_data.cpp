/*
 * Bakes a terrain's height map and grass mask from its mesh, and converts between points in the
 * world and map coordinates. The bounds of the stored mesh frame both bakes, so that mesh must be
 * set before a bake or a size is asked for. `Calculate` does this in the right order. A bake
 * leaves its texture in an owning pointer, and the reference that the getters return is pointed at
 * it.
 */
#include "game/world/ground/terrain_system/terrain_data.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "game/world/ground/bakes/bake_heightmap.h"
#include "game/world/ground/bakes/smooth_texture.h"
#include "game/world/ground/grass/ground_map.h"

namespace world::terrain_system {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER(TerrainData);

void TerrainData::Describe(engine::Fields<TerrainData>& fields) {
  fields.Optional("bakeHeightShader", &TerrainData::bakeHeightShader);
  fields.Optional("smoothTextureShader", &TerrainData::smoothTextureShader);
  fields.Optional("heigtmap", &TerrainData::heigtmap);
  fields.Optional("grassHeigtmap", &TerrainData::grassHeigtmap);
  fields.Optional("mesh", &TerrainData::mesh);
  fields.Optional("textureScale", &TerrainData::textureScale);
  fields.Optional("minY", &TerrainData::minY);
  fields.Optional("maxY", &TerrainData::maxY);
  fields.Optional("offset", &TerrainData::offset);
  fields.Optional("countCalculateSmooth", &TerrainData::countCalculateSmooth);
  fields.Optional("smoothPerPixel", &TerrainData::smoothPerPixel);
  fields.Optional("factorSizeTexture", &TerrainData::factorSizeTexture);
  fields.Optional("clearColor", &TerrainData::clearColor);
  fields.Optional("dirtColor", &TerrainData::dirtColor);
}

void TerrainData::Validate(engine::Problems& problems) const {
  // A scale is multiplied by the terrain's size to get a map's size, so zero would leave a map
  // without texels.
  if (textureScale < 1 || factorSizeTexture < 1) {
    problems.push_back("a map needs at least one texel to a unit");
  }
}

// `Center`, `Size` and both texture sizes go through here, so they need a mesh as well.
const engine::Bounds& TerrainData::Bounds() const { return mesh->GetBounds(); }

engine::Vector2Int TerrainData::TextureSize() const { return MapSize(Size(), textureScale); }

engine::Vector2Int TerrainData::GrassColliderTextureSize() const {
  return MapSize(Size(), factorSizeTexture);
}

// The far edge is included: on a map 64 wide, 63.6 rounds to 64, one past the last texel. Points
// outside the box land on its nearest edge.
Vector2 TerrainData::WorldToTextureCoord(Vector2 size, Vector3 worldPosition, Vector3 center,
                                         Vector3 extent) {
  const Vector2 texels = ToTexels(size, worldPosition, engine::Bounds::Around(center, extent));
  return {engine::RoundToInt(engine::Clamp(texels.x, 0.0f, size.x)),
          engine::RoundToInt(engine::Clamp(texels.y, 0.0f, size.y))};
}

Vector3 TerrainData::TextureCoordToWorld(const engine::Texture& texture, Vector2 size,
                                         Vector2 textureCoord, Vector3 center,
                                         Vector3 extent) const {
  // On the far edges this is one past the last texel, which `TexelAt` then reads instead.
  const float height =
      texture.TexelAt(engine::CeilToInt(textureCoord.x), engine::CeilToInt(textureCoord.y)).r;
  // Coordinates become a fraction of the map, measured from its middle. With a size of 100, a
  // coordinate of 25 gives -0.25, which over an extent of 40 around a centre of 10 is world x 0. A
  // height of 0.5 between 2 and 6 gives y 4.
  const Vector2 offCenter = textureCoord / size - 0.5f;
  return {center.x + offCenter.x * extent.x, minY + height * (maxY - minY),
          center.z + offCenter.y * extent.z};
}

// The mesh is stored first because `Bounds` reads it, and the height range is set before the
// height bake, which scales by it.
void TerrainData::Calculate(engine::Ref<engine::Mesh> mesh) {
  this->mesh = mesh;
  minY = Bounds().min.y;
  maxY = Bounds().max.y;
  GenerateHeigtmap(*mesh);
  GenerateHeigtmapGrass(*mesh);
}

// Another mesh baked through here is still measured against the stored `minY` and `maxY`, not
// against its own range.
void TerrainData::GenerateHeigtmap(const engine::Mesh& source) {
  const engine::Geometry& geometry = source.GetGeometry();
  BakeHeightmap bake(*bakeHeightShader, geometry.positions, geometry.AllIndices(), Center(), Size(),
                     minY, maxY, textureScale);
  bake.Distribute();
  bakedHeights = bake.GetTexture();
  // `bakedHeights` owns the texture and `heigtmap` refers to it, so `GetHeightMap` serves loaded
  // and baked maps alike.
  heigtmap = bakedHeights.get();
}

void TerrainData::GenerateHeigtmapGrass(const engine::Mesh& source) {
  const engine::Geometry& geometry = source.GetGeometry();
  // Held as the base type, so that the bake and the blurs can take turns in one variable. With no
  // passes the unblurred mask is the result.
  std::unique_ptr<MapBake> last = std::make_unique<BakeHeightmapGrass>(
      *bakeHeightShader, geometry.positions, geometry.AllIndices(), Center(), Size(), textureScale);
  last->Distribute();
  // Each pass reads the one before on the GPU, and only the last is copied back.
  for (int pass = 0; pass < countCalculateSmooth; ++pass) {
    auto next =
        std::make_unique<SmoothTexture>(*smoothTextureShader, last->Texture(), smoothPerPixel);
    next->Distribute();
    // This destroys the earlier step, so it has to wait until `next` has been run on that step's
    // texture.
    last = std::move(next);
  }
  bakedMask = last->GetTexture();
  grassHeigtmap = bakedMask.get();
}

}  // namespace world::terrain_system
