#include "game/world/ground/grass/instanced_renderer.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/compute/indirect_draw.h"
#include "engine/render/renderer.h"
#include "game/world/ground/grass/ground_map.h"

namespace world {
namespace {

const engine::PropertyId kInstances = "_Instances";

/// Grass stands up to this far above the ground's bounds, which may be flat.
constexpr float kTallestGrass = 1;

}  // namespace

void InstancedRenderer::Describe(engine::Fields<InstancedRenderer>& fields) {
  fields.Required("material", &InstancedRenderer::material);
  fields.Required("mesh", &InstancedRenderer::mesh);
}

std::unique_ptr<DetailInstanceBuffer> InstancedRenderer::CreateBuffer(int lenght) const {
  // The first part of a mesh starts at its first index and its first vertex.
  const int indexCount = std::ssize(mesh->GetGeometry().parts.at(0));
  return std::make_unique<DetailInstanceBuffer>(lenght, indexCount, 0, 0, 0);
}

void InstancedRenderer::Render(const DetailInstanceBuffer& buffer,
                               engine::Ref<engine::Texture> dirtMask,
                               const engine::Bounds& worldBounds) {
  engine::Material& drawn = tmpMaterial ? *tmpMaterial : *material;
  drawn.SetBuffer(kInstances, buffer.Buffer());
  SetDirtMask(drawn, dirtMask, worldBounds);
  engine::GetSystem<engine::Renderer>().DrawIndirect({
      .mesh = mesh,
      .material = &drawn,
      .arguments = buffer.CountBuffer(),
      .bounds = {worldBounds.min, worldBounds.max + engine::kUp * kTallestGrass},
  });
}

}  // namespace world
