#pragma once

namespace quests {

/// Plays cutscenes. Not built yet: all of it.
class CutsceneManager {
 public:
  static bool IsCutsceneActive() { return false; }
};

}  // namespace quests
