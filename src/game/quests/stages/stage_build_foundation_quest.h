#pragma once

#include "game/quests/stages/stage_quest.h"

namespace core {
class ObjectData;
}

namespace quests {

/// A step that asks for buildings to be placed. Not built yet: all of it.
class StageBuildFoundationQuest : public StageQuest {
 public:
  /// The first kind that is still missing, if any is.
  engine::Ref<core::ObjectData> GetCurrentObjectData() const { return {}; }
};

}  // namespace quests
