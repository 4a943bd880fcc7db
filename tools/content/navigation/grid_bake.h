#pragma once

#include <vector>

#include "engine/navigation/nav_grid.h"
#include "tools/content/navigation/scenery.h"

namespace content {

/// Finds where `walker` can stand in `scenery`.
engine::NavGrid BakeNavGrid(const std::vector<SceneryPiece>& scenery,
                            const engine::NavWalker& walker);

}  // namespace content
