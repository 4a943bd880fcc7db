#include "game/world/ground/grass/instanced_renderer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/compute/indirect_draw.h"
#include "engine/render/materials/shader.h"
#include "engine/render/renderer.h"
#include "game/world/ground/grass/ground_map.h"

namespace world {
namespace {

const engine::PropertyId kInstances = "_Instances";

/// Grass stands up to this far above the ground's bounds, which may be flat.
constexpr float kTallestGrass = 1;
/// Draws the blossoms alone, as the material's shader draws the blades alone.
constexpr std::string_view kBlossomShader = "shaders/grass/blossoms";

/// How many indices end the part that belong to blossoms, whose vertices have a v above a half
/// (see content/models/plants/grass.lua). They must all come after the blades, or none are split
/// off.
int BlossomIndicesOf(const engine::Geometry& geometry) {
  const engine::Geometry::Indices& part = geometry.parts.at(0);
  if (geometry.uvs.size() != geometry.positions.size()) return 0;
  const auto isBlossom = [&](std::uint32_t index) { return geometry.uvs[index].y > 0.5f; };
  const auto start = part.begin() + (std::ranges::find_if(part, isBlossom) - part.begin()) / 3 * 3;
  return std::all_of(start, part.end(), isBlossom) ? static_cast<int>(part.end() - start) : 0;
}

}  // namespace

void InstancedRenderer::Describe(engine::Fields<InstancedRenderer>& fields) {
  fields.Required("material", &InstancedRenderer::material);
  fields.Required("mesh", &InstancedRenderer::mesh);
}

std::unique_ptr<DetailInstanceBuffer> InstancedRenderer::CreateBuffer(int lenght) const {
  // The first part of a mesh starts at its first index and its first vertex.
  const int indexCount = std::ssize(mesh->GetGeometry().parts.at(0));
  const int blossomIndices = BlossomIndicesOf(mesh->GetGeometry());
  return std::make_unique<DetailInstanceBuffer>(lenght, indexCount - blossomIndices, 0, 0, 0,
                                                blossomIndices);
}

void InstancedRenderer::Render(const DetailInstanceBuffer& buffer,
                               engine::Ref<engine::Texture> dirtMask,
                               const engine::Bounds& worldBounds) {
  engine::Material& drawn = tmpMaterial ? *tmpMaterial : *material;
  drawn.SetBuffer(kInstances, buffer.Buffer());
  SetDirtMask(drawn, dirtMask, worldBounds);
  const engine::Bounds bounds{worldBounds.min, worldBounds.max + engine::kUp * kTallestGrass};
  auto& renderer = engine::GetSystem<engine::Renderer>();
  renderer.DrawIndirect(
      {.mesh = mesh, .material = &drawn, .arguments = buffer.CountBuffer(), .bounds = bounds});
  if (!buffer.HasBlossoms()) return;

  // Drawn after this frame's changes to the material, which may come from anywhere.
  blossomMaterial = drawn.Copy();
  blossomMaterial->SetShader(engine::LoadAsset<engine::Shader>(kBlossomShader));
  blossomMaterial->SetBuffer(kInstances, buffer.BlossomBuffer());
  renderer.DrawIndirect({.mesh = mesh,
                         .material = blossomMaterial.get(),
                         .arguments = buffer.BlossomCountBuffer(),
                         .bounds = bounds});
}

}  // namespace world
