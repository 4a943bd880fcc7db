#pragma once

#include <vector>

#include "engine/models/geometry.h"
#include "engine/render/compute/compute_buffer.h"
#include "game/world/ground/bakes/map_bake.h"

namespace world::terrain_system {

/// The top of some triangles over a box: 0 at `minY` and where there are none, 1 at `maxY`.
class BakeHeightmap : public MapBake {
 public:
  /// `textureScale` is in texels to a unit.
  BakeHeightmap(const engine::ComputeShader& computeShader,
                const std::vector<engine::Vector3>& vertices,
                const engine::Geometry::Indices& triangles, engine::Vector3 centerMesh,
                engine::Vector3 sizeMesh, float minY, float maxY, int textureScale);

 private:
  engine::ComputeBuffer verticesBuffer;
  engine::ComputeBuffer trianglesBuffer;
};

/// 1 wherever there is a triangle, and 0 elsewhere: a height map with an empty range.
class BakeHeightmapGrass : public BakeHeightmap {
 public:
  BakeHeightmapGrass(const engine::ComputeShader& computeShader,
                     const std::vector<engine::Vector3>& vertices,
                     const engine::Geometry::Indices& triangles, engine::Vector3 centerMesh,
                     engine::Vector3 sizeMesh, int textureScale)
      : BakeHeightmap(computeShader, vertices, triangles, centerMesh, sizeMesh, 1, 1,
                      textureScale) {}
};

}  // namespace world::terrain_system
