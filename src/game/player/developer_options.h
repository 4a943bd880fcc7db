#pragma once

#include "engine/scene/system.h"

namespace player {

/// What the launch of the game switches on for developers, over the player's tuning.
struct DeveloperOptions : engine::System {
  bool useCheatHUD = false;  ///< The cheat menu's button on the HUD, and what goes with it.
};

}  // namespace player
