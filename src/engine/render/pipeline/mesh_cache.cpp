/*
 * Mirrors meshes into GPU buffers and rebuilds a copy when the mesh's version differs from the one
 * uploaded. Vertices go up at once, together with those of the coarser levels, while indices stay
 * in sieves on the CPU until a draw picks from them. The index buffer of all parts is filled only
 * when first asked for.
 */
#include "engine/render/pipeline/mesh_cache.h"

#include "engine/models/mesh.h"
#include "engine/render/gl/buffer.h"

namespace engine {
namespace {

// Colors, normals and uvs are read by the position's index, so each must be at least as long as
// the positions.
void AddVertices(const Geometry& geometry, std::vector<GpuMesh::Vertex>& vertices) {
  for (std::size_t index = 0; index < geometry.positions.size(); ++index) {
    const Color color = geometry.colors[index];
    vertices.push_back({geometry.positions[index], geometry.normals[index],
                        Vector4(color.r, color.g, color.b, color.a), geometry.uvs[index]});
  }
}

void Upload(const Mesh& mesh, GpuMesh& copy) {
  const Geometry& geometry = mesh.GetGeometry();
  const DetailLevels& details = mesh.Details();
  std::vector<GpuMesh::Vertex> vertices;
  vertices.reserve(geometry.positions.size() + details.vertices.positions.size());
  AddVertices(geometry, vertices);
  AddVertices(details.vertices, vertices);
  gl::Fill(copy.vertices, GL_ARRAY_BUFFER, vertices, GL_STATIC_DRAW);
  // Emptied so that `BindAllIndices` fills it again from the new geometry.
  copy.allIndices = {};

  // The sieves read only positions and triangles.
  Geometry coarse;
  // Joined in the same order as the vertex buffer, so that one index means the same vertex in
  // both. With 100 vertices of the mesh's own, index 105 is the coarser levels' vertex 5.
  if (!details.parts.empty()) {
    coarse.positions = geometry.positions;
    coarse.positions.insert(coarse.positions.end(), details.vertices.positions.begin(),
                            details.vertices.positions.end());
  }
  copy.parts.clear();
  for (int part = 0; part < std::ssize(geometry.parts); ++part) {
    std::vector<TriangleSieve>& levels = copy.parts.emplace_back();
    // The part itself is level 0, so entry 0 of its details becomes level 1.
    levels.emplace_back(geometry, part);
    if (part >= std::ssize(details.parts)) continue;
    for (const DetailLevels::Level& level : details.parts[part]) {
      coarse.parts = {level.indices};
      levels.emplace_back(coarse, 0);
    }
  }
}

}  // namespace

// A new entry starts at version 0, so the first upload relies on the mesh's version being
// something else.
const GpuMesh& MeshCache::Get(const Mesh& mesh) {
  GpuMesh& copy = copies[mesh.GetIdentity()];
  if (copy.version != mesh.Version()) {
    Upload(mesh, copy);
    copy.version = mesh.Version();
  }
  return copy;
}

const TriangleSieve& MeshCache::Sieve(const Mesh& mesh, int part, int level) {
  const std::vector<TriangleSieve>& levels = Get(mesh).parts[part];
  // A part with three levels gives level 2 when asked for 5. The part's own sieve means that the
  // list is not empty.
  return levels[std::min<std::size_t>(level, levels.size() - 1)];
}

void MeshCache::BindAllIndices(const Mesh& mesh) {
  // Has to come first: it brings an outdated copy up to date and drops its old indices.
  Get(mesh);
  GpuMesh& copy = copies[mesh.GetIdentity()];
  if (copy.allIndices) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.allIndices.Name());
  } else {
    gl::Fill(copy.allIndices, GL_ELEMENT_ARRAY_BUFFER, mesh.GetGeometry().AllIndices(),
             GL_STATIC_DRAW);
  }
}

void MeshCache::ForgetDestroyed() {
  std::erase_if(copies, [](const auto& entry) { return !entry.first.IsAlive(); });
}

}  // namespace engine
