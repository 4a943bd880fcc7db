/*
 * Keeps the dirt and grass height maps of a tiled ground painted, and scatters and renders grass
 * from them. `Initialize` supplies the mesh, its renderer and the mask; until then `Draw` returns
 * at once. Each later draw paints both maps and shares the dirt, and goes on to the grass if it is
 * wanted.
 */
#include "game/world/ground/tile_shader/details.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace world::tile_shader {

ENGINE_REGISTER(Details);

void Details::Describe(engine::Fields<Details>& fields) {
  fields.Required("distribution", &Details::distribution);
  fields.Required("dirtDistribution", &Details::dirtDistribution);
  fields.Required("heightGrassDistribution", &Details::heightGrassDistribution);
  fields.Required("renderer", &Details::renderer);
}

void Details::Initialize(engine::Ref<engine::Camera> camera, engine::Ref<engine::Mesh> mesh,
                         engine::Ref<engine::MeshRenderer> meshRenderer,
                         engine::Ref<engine::Texture> mask) {
  SetMainCamera(camera);
  ShowGrass();
  this->mesh = mesh;
  this->meshRenderer = meshRenderer;
  // Set before the distributions are prepared, because both stamp lists are placed relative to
  // this box.
  centerWorld = mesh->GetBounds().Center();
  worldSize = mesh->GetBounds().Size();

  distribution.Initialize(*mesh, mask);
  dirtDistribution.Initialize(worldSize, Dirt::GetDirtDetails(centerWorld, worldSize));
  heightGrassDistribution.Initialize(worldSize,
                                     TileGrassCollider::GetDirtDetails(centerWorld, worldSize));
  // Set last, so that `Draw` cannot use distributions that are not yet prepared.
  isInitialize = true;
}

void Details::OnDestroy() {
  dirtDistribution.Dispose();
  distribution.Dispose();
  heightGrassDistribution.Dispose();
  GrassDriver::OnDestroy();
}

// Reads the enabled stamps again each time, so a `Dirt` that is fading shows its current value.
void Details::PaintMaps() {
  heightGrassDistribution.Distribute(TileGrassCollider::GetDirtDetails(centerWorld, worldSize));
  dirtDistribution.Distribute(Dirt::GetDirtDetails(centerWorld, worldSize),
                              meshRenderer->OwnMaterial());
}

void Details::Draw(const engine::Camera& camera) {
  if (!isInitialize) return;
  const auto bounds = engine::Bounds::Around(centerWorld, worldSize);
  PaintMaps();
  ShareDirt(DirtTexture(), bounds);
  // Placed after the painting and sharing, since the dirt must stay current without grass, and
  // before the buffer, which is then not created needlessly.
  if (!IsGrassWanted()) return;

  if (!buffer) {
    const int vertexCount = std::ssize(mesh->GetGeometry().positions);
    // Room for `Density` instances at each vertex: 1000 vertices at a density of 2 make 2000.
    buffer = renderer.CreateBuffer(vertexCount * Distribution::Density());
  }
  distribution.Distribute(*buffer, DirtTexture(), heightGrassDistribution.Texture(),
                          GetNode().LocalToWorld(), camera, bounds);
  renderer.Render(*buffer, DirtTexture(), bounds);
}

}  // namespace world::tile_shader
