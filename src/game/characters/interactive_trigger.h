#pragma once

#include "game/objects/interactive_object.h"

namespace characters {

/// A place that starts a dialogue when the player comes. Not built yet: all of it.
class InteractiveTrigger : public objects::InteractiveObject {};

}  // namespace characters
