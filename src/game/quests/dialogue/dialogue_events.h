#pragma once

namespace quests {

/// Follows conversations. Not built yet: there are none.
class DialogueEvents {
 public:
  static bool IsDialogue() { return false; }
};

}  // namespace quests
