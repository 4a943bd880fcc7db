#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A place to keep items in. Not built yet: all of it.
class Container : public InteractiveGameObject {};

}  // namespace objects
