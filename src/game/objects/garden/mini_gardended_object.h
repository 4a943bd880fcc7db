#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// One dug cell of a garden zone. Not built yet: all of it.
class MiniGardendedObject : public InteractiveGameObject {};

}  // namespace objects
