#pragma once

// Records of objects for a prepared save of the home.

#include <vector>

#include "game/core/save/location_object.h"

namespace bench {

/// As many of every building as may stand. The beds are full of ripe crops, and the fires burn.
std::vector<core::LocationObject> BuiltUpFarm();

/// That farm, and trees, bushes, branches and rubbish on the free cells around `kClearing`, up to
/// that many records. Call it before the process has a world.
std::vector<core::LocationObject> ManyObjects(int count);

/// Only branches lie around here, so that the player can walk.
inline constexpr engine::Vector3 kClearing(12, 0, -10);

}  // namespace bench
