/*
 * Turns a node's mesh into entries of a draw list, one for each filled part of the mesh or of its
 * pieces. `Submit` compares a hash of pose and mesh with the last one to tell whether anything
 * changed, and `SubmitMesh` writes the entries. These hold plain pointers, so meshes and materials
 * must outlive the list's use.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/hash.h"
#include "engine/render/materials/material.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {
namespace {

/// What has not moved for this long joins the shadows that are kept from frame to frame.
constexpr int kFramesToSettle = 300;

// Lets the choice in `Submit` bind a reference either way, as a vector of `unique_ptr` cannot be
// copied.
const std::vector<std::unique_ptr<Mesh>> kNoPieces;

}  // namespace

ENGINE_REGISTER(MeshRenderer);
ENGINE_REGISTER(StaticBatch);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Base<Drawable>();
  fields.Optional("mesh", &MeshRenderer::mesh);
  fields.Optional("castsShadows", &MeshRenderer::castsShadows);
}

void MeshRenderer::SetLightMap(int index, int firstTexel) {
  lightMap = index;
  firstLightTexel = firstTexel;
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Camera&) {
  if (!mesh) return;
  const Matrix& matrix = GetNode().LocalToWorld();
  const std::size_t shape = HashOf(matrix, mesh.GetIdentity(), mesh->Version());
  if (shape != drawnShape) {
    // The first draw does not count as movement, as `drawnShape` is still 0. A change in frame
    // 1000 sets 1300, so frames 1000 to 1299 count as moving and 1300 as settled.
    if (drawnShape != 0) movingUntil = FrameCount() + kFramesToSettle;
    drawnShape = shape;
    drawnBounds = WorldBounds();
  }

  // A light map's texels follow the vertices of the whole mesh.
  const auto& pieces = lightMap < 0 ? mesh->Pieces() : kNoPieces;
  if (pieces.empty()) {
    SubmitMesh(list, *mesh, shape, drawnBounds);
    return;
  }
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const Mesh& piece = *pieces[index];
    // The index gives each piece a shape of its own, by which `CameraView` remembers its level of
    // detail.
    SubmitMesh(list, piece, HashOf(shape, index), piece.GetBounds().Transformed(matrix));
  }
}

void MeshRenderer::SubmitMesh(DrawList& list, const Mesh& drawn, std::size_t shape,
                              const Bounds& bounds) const {
  const auto& parts = drawn.GetGeometry().parts;
  for (int part = 0; part < std::ssize(parts); ++part) {
    // An empty part still uses up its number, so the others keep their material slots: with part 1
    // empty, 0 and 2 are drawn.
    if (parts[part].empty()) continue;
    const Material& material = MaterialFor(part);
    list.meshes.push_back({.mesh = &drawn,
                           .part = part,
                           .material = &material,
                           .matrix = GetNode().LocalToWorld(),
                           .bounds = bounds,
                           .shape = HashOf(shape, part),
                           .castsShadows = castsShadows && material.CastsShadows(),
                           .isStatic = isStatic,
                           .isMoving = FrameCount() < movingUntil,
                           .lightMap = lightMap,
                           .firstLightTexel = firstLightTexel});
  }
}

void StaticBatch::OnCreate() {
  // Reaches the renderers that are there now. One added below the node later needs its own
  // `SetStatic(true)`.
  for (const auto& renderer : GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
    renderer->SetStatic(true);
  }
}

}  // namespace engine
