#pragma once

#include "game/core/singleton.h"

namespace quests {

/// Shows hints the first time they are needed. Not built yet: all but the reset.
class TutorialManager : public core::Singleton<TutorialManager> {
 public:
  /// Forgets which hints have been shown.
  static void ResetTutorial();

  /// Whether a crop should grow in the short times of its recipe. No lesson asks for that.
  static bool IsNeedBoostGrow(int /*itemID*/) { return false; }
};

}  // namespace quests
