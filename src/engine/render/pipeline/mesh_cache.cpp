#include "engine/render/pipeline/mesh_cache.h"

#include "engine/models/mesh.h"
#include "engine/render/gl/buffer.h"

namespace engine {
namespace {

void Upload(const Geometry& geometry, GpuMesh& copy) {
  std::vector<GpuMesh::Vertex> vertices;
  vertices.reserve(geometry.positions.size());
  for (std::size_t index = 0; index < geometry.positions.size(); ++index) {
    const Color color = geometry.colors[index];
    vertices.push_back({geometry.positions[index], geometry.normals[index],
                        Vector4(color.r, color.g, color.b, color.a), geometry.uvs[index]});
  }
  gl::Fill(copy.vertices, GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);

  copy.parts.clear();
  for (int part = 0; part < std::ssize(geometry.parts); ++part) {
    copy.parts.emplace_back(geometry, part);
  }
}

}  // namespace

const GpuMesh& MeshCache::Get(const Mesh& mesh) {
  GpuMesh& copy = copies[mesh.GetIdentity()];
  if (copy.version != mesh.Version()) {
    Upload(mesh.GetGeometry(), copy);
    copy.version = mesh.Version();
  }
  return copy;
}

void MeshCache::ForgetDestroyed() {
  std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace engine
