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
    if (drawnShape != 0) movingUntil = FrameCount() + kFramesToSettle;
    drawnShape = shape;
    drawnBounds = WorldBounds();
  }

  const auto& parts = mesh->GetGeometry().parts;
  for (int part = 0; part < std::ssize(parts); ++part) {
    if (parts[part].empty()) continue;
    const Material& material = MaterialFor(part);
    list.meshes.push_back({.mesh = mesh.Get(),
                           .part = part,
                           .material = &material,
                           .matrix = matrix,
                           .bounds = drawnBounds,
                           .shape = HashOf(shape, part),
                           .castsShadows = castsShadows && material.CastsShadows(),
                           .isStatic = isStatic,
                           .isMoving = FrameCount() < movingUntil,
                           .lightMap = lightMap,
                           .firstLightTexel = firstLightTexel});
  }
}

void StaticBatch::OnCreate() {
  for (const auto& renderer : GetNode().GetAllInChildren<MeshRenderer>(Search::All)) {
    renderer->SetStatic(true);
  }
}

}  // namespace engine
