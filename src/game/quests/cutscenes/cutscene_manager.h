#pragma once

#include <functional>
#include <string>

namespace quests {

/// Plays cutscenes. Not built yet: all of it.
class CutsceneManager {
 public:
  static bool IsCutsceneActive() { return false; }
  static void StartCutscene(std::string /*key*/, bool /*waitEndDialogue*/,
                            std::function<void()> end) {
    end();
  }
};

}  // namespace quests
