/*
 * Shares one light map among many meshes by giving each vertex a texel. Surfaces fixes the order,
 * OnCreate hands each renderer its first texel, and OnEnable puts this set's maps into the current
 * Environment.
 */
#include "engine/render/lighting/light_set.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/materials/texture.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER(LightSet);

void LightSet::Describe(Fields<LightSet>& fields) {
  fields.Required("surfaces", &LightSet::surfaces);
  fields.Optional("lightMaps", &LightSet::lightMaps);
}

std::vector<Ref<MeshRenderer>> LightSet::Surfaces() const {
  auto renderers = surfaces->GetAllInChildren<MeshRenderer>(Search::All);
  std::erase_if(renderers, [](const auto& renderer) { return !renderer->GetMesh(); });
  return renderers;
}

void LightSet::OnCreate() {
  int firstTexel = 0;
  for (const auto& renderer : Surfaces()) {
    // Only the first set to be created still finds the surfaces just as they were baked.
    if (renderer->HasLightMap()) return;
    renderer->SetLightMap(0, firstTexel);
    // Texels run on from mesh to mesh: with 100 and 50 vertices, the first starts at 0, the second
    // at 100 and a third at 150.
    firstTexel += static_cast<int>(renderer->GetMesh()->GetGeometry().positions.size());
  }
}

void LightSet::OnEnable() { Environment::Current().lightMaps = lightMaps; }

}  // namespace engine
