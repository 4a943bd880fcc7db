#pragma once

#include "engine/models/geometry.h"

namespace content {

/// The pieces of a ground that are painted green, cut off where the green fades into a path.
engine::Geometry LawnOf(const engine::Geometry& ground);

}  // namespace content
