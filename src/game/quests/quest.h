#pragma once

#include "engine/base/objects/object.h"

namespace quests {

class StageQuest;

/// A quest that the player has taken. Not built yet: all of it.
class Quest : public engine::Object {
 public:
  engine::Ref<StageQuest> CurrentStage() const { return {}; }
};

}  // namespace quests
