#pragma once

#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gl/handle.h"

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

  struct Part {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  gl::Handle vertices;
  gl::Handle indices;
  std::vector<Part> parts;
  int version = 0;
};

/// Keeps the GPU's copies of meshes up to date, for as long as the meshes live.
class MeshCache {
 public:
  const GpuMesh& Get(const Mesh& mesh);
  void ForgetDestroyed();

 private:
  std::map<Identity, GpuMesh> copies;
};

}  // namespace engine
