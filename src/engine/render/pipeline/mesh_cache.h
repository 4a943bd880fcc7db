#pragma once

#include <map>
#include <vector>

#include "engine/base/values/math.h"
#include "engine/render/gl/handle.h"
#include "engine/render/pipeline/triangle_sieve.h"

namespace engine {

class Mesh;

/// A mesh's copy on the GPU.
struct GpuMesh {
  struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector4 color;
    Vector2 uv;
  };

  gl::Handle vertices;  ///< The mesh's own, and after them those of its coarser levels.
  /// For each part, a sieve for each of its detail levels, from the part itself on. Each draw sends
  /// only the indices that it needs.
  std::vector<std::vector<TriangleSieve>> parts;
  gl::Handle allIndices;  ///< Of all parts, once an indirect draw has asked for them.
  int version = 0;
};

/// Keeps the GPU's copies of meshes up to date, for as long as the meshes live.
class MeshCache {
 public:
  const GpuMesh& Get(const Mesh& mesh);
  /// The sieve of a part at a detail level, or at the coarsest that it has.
  const TriangleSieve& Sieve(const Mesh& mesh, int part, int level);
  /// Binds the indices of all the mesh's parts as the element buffer.
  void BindAllIndices(const Mesh& mesh);
  void ForgetDestroyed();

 private:
  std::map<Identity, GpuMesh> copies;
};

}  // namespace engine
