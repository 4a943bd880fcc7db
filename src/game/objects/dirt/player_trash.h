#pragma once

#include "game/core/items/fast_item.h"

namespace objects {

/// Whether there is a fresh pile near the player, or free ground for a new one.
bool CanSpawnTrash();
/// Drops the stack on the nearest fresh pile, or else as a new pile. Ask `CanSpawnTrash` first.
void SpawnTrash(core::FastItem item);

}  // namespace objects
