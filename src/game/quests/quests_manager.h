#pragma once

#include "engine/base/signal.h"

namespace quests {

class Quest;
class StageQuest;

/// Runs the quests. Not built yet: there are none.
class QuestsManager {
 public:
  /// The current quest and its stage, or neither.
  static inline engine::Signal<engine::Ref<Quest>, engine::Ref<StageQuest>> OnUpdateQuest;

  static void UpdateQuests() {}
};

}  // namespace quests
