/*
 * Collects the materials of the surrounding world once, at creation, and later gives them one
 * common tint. Renderers come from the listed ones and from the roots, and their materials are
 * gathered without repeats. `UpdateDirt` blends the two colours of the data and passes the result
 * on to the materials, and destruction puts the clean colour back.
 */
#include "game/world/ground/terrain_system/terrain.h"

#include <set>

#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/ground/terrain_system/terrain_data.h"

namespace world::terrain_system {
namespace {

/// The one shader that tints only what faces up.
constexpr std::string_view kTriplanarShader = "shaders/ground";

const engine::PropertyId kTopColor = "_TopColor";
const engine::PropertyId kColor = "_Color";

bool IsOpaque(engine::Ref<engine::Material> material) {
  return material->GetBlend() == engine::Blend::Opaque;
}

}  // namespace

ENGINE_REGISTER(Terrain);

void Terrain::Describe(engine::Fields<Terrain>& fields) {
  fields.Required("data", &Terrain::data);
  fields.Optional("worldRenderers", &Terrain::worldRenderers);
  fields.Optional("worldRoots", &Terrain::worldRoots);
}

// The order matters: materials are gathered from `worldRenderers`, which the first call extends.
void Terrain::OnCreate() {
  FindRenderers();
  FindMaterails();
}

void Terrain::OnDestroy() { UpdateWorldMaterials(data->ClearColor()); }

// Renderers listed by hand skip the opacity test. One without materials passes it, as `all_of`
// holds for an empty list, and adds nothing later.
void Terrain::FindRenderers() {
  for (const auto& root : worldRoots) {
    for (const auto& renderer : root->GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) {
      // The tint has an alpha of its own, which would make glass and water solid.
      if (std::ranges::all_of(renderer->Materials(), IsOpaque)) worldRenderers.push_back(renderer);
    }
  }
}

void Terrain::FindMaterails() {
  std::set<engine::Identity> found;
  for (const auto& renderer : worldRenderers) {
    for (const auto& material : renderer->OwnMaterials()) {
      // A renderer can be both listed and below a root, and renderers can share a material, so the
      // identity decides whether it is new.
      if (found.insert(material.GetIdentity()).second) worldMaterials.push_back(material);
    }
  }
}

void Terrain::UpdateDirt(float value) {
  // A `value` of 0.25 gives a colour a quarter of the way from clean to dirty.
  UpdateWorldMaterials(engine::Lerp(data->ClearColor(), data->DirtColor(), value));
}

void Terrain::UpdateWorldMaterials(engine::Color color) {
  for (const auto& material : worldMaterials) {
    if (!material) continue;
    material->SetColor(material->GetShader()->Name() == kTriplanarShader ? kTopColor : kColor,
                       color);
  }
}

}  // namespace world::terrain_system
