/*
 * Feeds a mesh's triangles to the scattering kernel of its base. Initialize uploads the vertices
 * and indices once and looks up the kernel; ScatterOverMesh then binds them with the mask and the
 * map's bounds, and leaves the run to Scatter. The buffers exist only from Initialize to Dispose,
 * and without them ScatterOverMesh does nothing.
 */
#include "game/world/ground/grass/mesh_scatterer.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/materials/texture.h"
#include "game/world/ground/grass/ground_map.h"

namespace world {
namespace {

const engine::PropertyId kTargetVertices = "_TargetVertices";
const engine::PropertyId kTargetIndices = "_TargetIndices";
const engine::PropertyId kTargetTriangleCount = "_TargetTriangleCount";
const engine::PropertyId kMask = "_Mask";
const engine::PropertyId kMaskSize = "_MaskSize";

// A float, so that the division keeps its fraction for CeilToInt: 130 triangles give 2.03 and so 3
// groups, where whole numbers would give 2.
constexpr float kTrianglesInGroup = 64;

// Position and normal take 12 bytes each and the texture coordinates 8, with no padding between
// them.
static_assert(sizeof(Vertex) == 32);

}  // namespace

void MeshScatterer::Describe(engine::Fields<MeshScatterer>& fields) { fields.Base<Scatterer>(); }

void MeshScatterer::Initialize(const engine::Mesh& targetMesh, engine::Ref<engine::Texture> mask) {
  this->mask = mask;
  GenerateMeshBuffers(targetMesh);
  FindKernel();
}

void MeshScatterer::GenerateMeshBuffers(const engine::Mesh& targetMesh) {
  const engine::Geometry& geometry = targetMesh.GetGeometry();
  std::vector<Vertex> vertices;
  for (std::size_t index = 0; index < geometry.positions.size(); ++index) {
    // The mesh needs a normal and texture coordinates for each position, since one index reads all
    // three.
    vertices.push_back({geometry.positions[index], geometry.normals[index], geometry.uvs[index]});
  }
  bounds = targetMesh.GetBounds();
  targetVertices = std::make_unique<engine::ComputeBuffer>(vertices);
  // Grass is scattered over the mesh's first part alone.
  targetIndices = std::make_unique<engine::ComputeBuffer>(geometry.parts.at(0));
}

void MeshScatterer::ScatterOverMesh(DetailInstanceBuffer& buffer, const engine::Matrix& transform,
                                    const engine::Camera& camera, const engine::Bounds& mapBounds) {
  if (!targetIndices) return;
  const int triangleCount = targetIndices->Count() / 3;
  kernel.SetBuffer(kTargetVertices, targetVertices.get());
  kernel.SetBuffer(kTargetIndices, targetIndices.get());
  kernel.SetInt(kTargetTriangleCount, triangleCount);
  kernel.SetTexture(kMask, mask);
  kernel.SetVector(kMaskSize, engine::Vector2(mask->Size()));
  SetMapBounds(kernel, mapBounds);
  Scatter(buffer, transform, camera, {engine::CeilToInt(triangleCount / kTrianglesInGroup), 1});
}

void MeshScatterer::Dispose() {
  targetVertices.reset();
  targetIndices.reset();
}

}  // namespace world
