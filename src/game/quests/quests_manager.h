#pragma once

namespace quests {

/// Runs the quests. Not built yet: there are none.
class QuestsManager {
 public:
  static void UpdateQuests() {}
};

}  // namespace quests
