/*
 * Builds one ground from the scene's tiles. `Start` launches a routine that merges them, hands the
 * result to the renderer and the collider, and then starts the grass and dirt in `Details`. The
 * manager owns the merged mesh and the others are only given access to it, so it has to stay alive
 * as long as they use it.
 */
#include "game/world/ground/tile_shader/tile_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/world/ground/grass/ground_map.h"
#include "game/world/ground/tile_shader/details.h"
#include "game/world/ground/tile_shader/tile.h"
#include "game/world/locations/level_manager.h"

namespace world::tile_shader {

ENGINE_REGISTER(TileManager);

void TileManager::Describe(engine::Fields<TileManager>& fields) {
  fields.Optional("mask", &TileManager::mask);
  fields.Required("tileMaterial", &TileManager::tileMaterial);
}

engine::Ref<engine::Texture> TileManager::DirtTexture() const {
  return GetComponent<Details>()->DirtTexture();
}

void TileManager::Start() { StartRoutine(SetUp()); }

engine::Routine TileManager::SetUp() {
  // A level that is starting does not count as loaded yet, so this normally waits for nothing.
  while (LevelManager::IsLoad()) co_await engine::NextFrame();
  // Comes first, because `Details` and the map bounds below read the finished mesh.
  CreateMesh();

  const auto meshRenderer = GetComponent<engine::MeshRenderer>();
  if (engine::Renderer::HasGpu()) {
    GetComponent<Details>()->Initialize(engine::Camera::Main(), mesh.get(), meshRenderer, mask);
  } else {
    engine::LogError("Dont Supports Compute Shaders");
  }
  // Follows `CreateMesh`, which puts `tileMaterial` on the renderer, and is done without a GPU
  // too.
  SetMapBounds(meshRenderer->OwnMaterial(), mesh->GetBounds());
  meshRenderer->OwnMaterial().SetTexture("_MaskGrassTex", mask);
}

void TileManager::CreateMesh() {
  mesh = std::make_unique<engine::Mesh>(Tile::Merge(Tile::All()));
  // The merge has already read the tiles, so hiding them now leaves only the merged ground in
  // view.
  for (const auto& tile : Tile::All()) tile->GetNode().SetActive(false);

  const auto meshRenderer = GetComponent<engine::MeshRenderer>();
  meshRenderer->SetMesh(mesh.get());
  meshRenderer->SetMaterial(tileMaterial);
  GetComponent<engine::MeshCollider>()->SetMesh(mesh.get());
}

}  // namespace world::tile_shader
