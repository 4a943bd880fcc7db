#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/values/color.h"
#include "engine/render/materials/texture.h"

namespace engine {
class ComputeShader;
class Mesh;
}  // namespace engine

namespace world::terrain_system {

/// A terrain's mesh, the maps baked from it, and its tints. The content compiler runs the bakes.
class TerrainData : public engine::Asset {
 public:
  static void Describe(engine::Fields<TerrainData>& fields);
  void Validate(engine::Problems& problems) const override;

  engine::Ref<engine::Mesh> Mesh() const { return mesh; }
  const engine::Bounds& Bounds() const;  ///< Of the mesh, in its own space.
  engine::Vector3 Center() const { return Bounds().Center(); }
  engine::Vector3 Size() const { return Bounds().Size(); }
  engine::Vector3 Offset() const { return offset; }
  float MinY() const { return minY; }
  float MaxY() const { return maxY; }

  /// Texels to a unit, and in all, of the baked maps,
  int TextureScale() const { return textureScale; }
  engine::Vector2Int TextureSize() const;
  /// and of the map that the stamps are painted into.
  int FactorSizeTexture() const { return factorSizeTexture; }
  engine::Vector2Int GrassColliderTextureSize() const;

  engine::Color ClearColor() const { return clearColor; }
  engine::Color DirtColor() const { return dirtColor; }

  /// 0 at `MinY`, and 1 at `MaxY`.
  engine::Ref<engine::Texture> GetHeightMap() const { return heigtmap; }
  /// 1 where grass grows, and 0 where it does not.
  engine::Ref<engine::Texture> GetHeightGrass() const { return grassHeigtmap; }

  /// The nearest whole coordinates, from 0 to `size`, on a map over the box around `center`.
  static engine::Vector2 WorldToTextureCoord(engine::Vector2 size, engine::Vector3 worldPosition,
                                             engine::Vector3 center, engine::Vector3 extent);
  /// The point of the ground at those coordinates of a height map.
  engine::Vector3 TextureCoordToWorld(const engine::Texture& texture, engine::Vector2 size,
                                      engine::Vector2 textureCoord, engine::Vector3 center,
                                      engine::Vector3 extent) const;

  // The bakes need a GPU, and wait for it.

  /// Takes that mesh as the terrain's, and bakes both maps from it.
  void Calculate(engine::Ref<engine::Mesh> mesh);
  /// These two bake any mesh over the bounds of the terrain's own.
  void GenerateHeigtmap(const engine::Mesh& source);
  void GenerateHeigtmapGrass(const engine::Mesh& source);

 private:
  engine::Ref<engine::ComputeShader> bakeHeightShader;
  engine::Ref<engine::ComputeShader> smoothTextureShader;
  engine::Ref<engine::Texture> heigtmap;
  engine::Ref<engine::Texture> grassHeigtmap;
  engine::Ref<engine::Mesh> mesh;
  int textureScale = 1;
  float minY = 0;
  float maxY = 0;
  engine::Vector3 offset;        ///< Moves the grass of a `GrassDistribution`.
  int countCalculateSmooth = 5;  ///< How often the grass mask is blurred,
  int smoothPerPixel = 2;        ///< and by how many texels.
  int factorSizeTexture = 1;
  engine::Color clearColor;
  engine::Color dirtColor;

  // The maps after a bake. Loaded ones are assets.
  std::unique_ptr<engine::Texture> bakedHeights;
  std::unique_ptr<engine::Texture> bakedMask;
};

}  // namespace world::terrain_system
