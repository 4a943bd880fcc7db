/*
 * Keeps a roster that a tile joins on creation and leaves on destruction, so one merely switched
 * off stays listed, and merges tiles into a single geometry.
 */
#include "game/world/ground/tile_shader/tile.h"

#include "engine/base/fields/fields.h"
#include "engine/models/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace world::tile_shader {
namespace {

std::vector<Tile*>& CreatedTiles() { return engine::GetSystem<engine::Roster<Tile>>().members; }

}  // namespace

ENGINE_REGISTER(Tile);

std::vector<engine::Ref<Tile>> Tile::All() {
  return {CreatedTiles().begin(), CreatedTiles().end()};
}

engine::Geometry Tile::Merge(const std::vector<engine::Ref<Tile>>& tiles) {
  engine::Geometry merged;
  for (const auto& tile : tiles) {
    // Each tile's own transform moves its vertices into the world, where they can share one mesh.
    merged.Append(tile->Mesh()->GetGeometry(), tile->GetNode().LocalToWorld());
  }
  // A single part lets one material cover the whole ground.
  merged.parts = {merged.AllIndices()};
  return merged;
}

engine::Ref<engine::Mesh> Tile::Mesh() const {
  return GetComponent<engine::MeshRenderer>()->GetMesh();
}

void Tile::OnCreate() { CreatedTiles().push_back(this); }

void Tile::OnDestroy() { std::erase(CreatedTiles(), this); }

}  // namespace world::tile_shader
