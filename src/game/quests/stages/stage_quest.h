#pragma once

#include "engine/base/objects/object.h"

namespace quests {

/// One step of a quest. Not built yet: all of it.
class StageQuest : public engine::Object {};

}  // namespace quests
