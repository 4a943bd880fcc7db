/*
 * Sets up a kernel that turns triangles into a height map: the base makes the texture, this class
 * uploads the mesh, and nothing runs until Distribute.
 */
#include "game/world/ground/bakes/bake_heightmap.h"

#include "game/world/ground/grass/ground_map.h"

namespace world::terrain_system {
namespace {

constexpr int kGroupSide = 8;

}  // namespace

// A box 12.3 by 7 at 4 texels to a unit gives a map of 52 by 28.
BakeHeightmap::BakeHeightmap(const engine::ComputeShader& computeShader,
                             const std::vector<engine::Vector3>& vertices,
                             const engine::Geometry::Indices& triangles, engine::Vector3 centerMesh,
                             engine::Vector3 sizeMesh, float minY, float maxY, int textureScale)
    : MapBake(computeShader.FindKernel("BakeHeightmap"), MapSize(sizeMesh, textureScale),
              kGroupSide),
      verticesBuffer(vertices),
      trianglesBuffer(triangles) {
  kernel.SetTexture("resultTexture", Texture());
  kernel.SetInt("resutlWidth", Texture()->Size().x);
  kernel.SetInt("resultHeight", Texture()->Size().y);
  // The buffers are members because the kernel still needs them when Distribute runs, after this
  // constructor has returned.
  kernel.SetBuffer("vertices", &verticesBuffer);
  kernel.SetInt("verticesCount", verticesBuffer.Count());
  kernel.SetBuffer("triangles", &trianglesBuffer);
  // Counts indices, three to a triangle.
  kernel.SetInt("trianglesCount", trianglesBuffer.Count());
  kernel.SetVector("centerMesh", centerMesh);
  kernel.SetVector("sizeMesh", sizeMesh);
  kernel.SetFloat("minY", minY);
  kernel.SetFloat("maxY", maxY);
}

}  // namespace world::terrain_system
