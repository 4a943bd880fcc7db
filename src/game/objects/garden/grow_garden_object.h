#pragma once

#include "game/objects/interactive_game_object.h"

namespace objects {

/// A plant in a garden bed. Not built yet: it neither grows nor gives a harvest.
class GrowGardenObject : public InteractiveGameObject {};

}  // namespace objects
