/*
 * Copies one part of a mesh into a new mesh in which no two corners share a vertex.
 */
#include "game/world/ground/bakes/mesh_extension.h"

namespace world::terrain_system::mesh_extension {

std::unique_ptr<engine::Mesh> Extract(const engine::Mesh& m, int meshIndex) {
  const engine::Geometry& whole = m.GetGeometry();
  engine::Geometry part{.parts = {{}}};
  for (const std::uint32_t index : whole.parts.at(meshIndex)) {
    // Taken before the position is added, so the new indices run 0, 1, 2 and on, whatever the old
    // ones were.
    part.parts[0].push_back(part.positions.size());
    part.positions.push_back(whole.positions[index]);
    part.colors.push_back(whole.colors[index]);
  }
  return std::make_unique<engine::Mesh>(std::move(part));
}

}  // namespace world::terrain_system::mesh_extension
