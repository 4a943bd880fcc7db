#pragma once

#include <memory>

#include "engine/models/mesh.h"

namespace world::terrain_system::mesh_extension {

/// The triangles of one part of a mesh, each with vertices of its own and a flat normal. They keep
/// their colours but not their texture coordinates.
std::unique_ptr<engine::Mesh> Extract(const engine::Mesh& m, int meshIndex);

}  // namespace world::terrain_system::mesh_extension
