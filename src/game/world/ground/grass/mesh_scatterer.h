#pragma once

#include <memory>

#include "engine/render/compute/compute_buffer.h"
#include "game/world/ground/grass/scatterer.h"

namespace engine {
class Mesh;
}

namespace world {

/// A vertex of the ground, as the scattering kernels read it.
struct Vertex {
  engine::Vector3 Position;
  engine::Vector3 Normal;
  engine::Vector2 Uv;
};

/// Scatters over the triangles of a mesh's first part, where a mask allows it.
class MeshScatterer : public Scatterer {
 public:
  static void Describe(engine::Fields<MeshScatterer>& fields);

  void Initialize(const engine::Mesh& targetMesh, engine::Ref<engine::Texture> mask);
  void GenerateMeshBuffers(const engine::Mesh& targetMesh);
  void Dispose();

 protected:
  void ScatterOverMesh(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                       const engine::Camera& camera, const engine::Bounds& mapBounds);

  engine::Bounds bounds;  ///< Of the mesh.

 private:
  std::unique_ptr<engine::ComputeBuffer> targetVertices;
  std::unique_ptr<engine::ComputeBuffer> targetIndices;
  engine::Ref<engine::Texture> mask;
};

}  // namespace world
