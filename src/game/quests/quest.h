#pragma once

#include "engine/base/object.h"

namespace quests {

/// A quest that the player has taken. Not built yet: all of it.
class Quest : public engine::Object {};

}  // namespace quests
