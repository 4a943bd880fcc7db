#pragma once

#include "game/core/singleton.h"

namespace quests {

/// Shows hints the first time they are needed. Not built yet: all but the reset.
class TutorialManager : public core::Singleton<TutorialManager> {
 public:
  /// Forgets which hints have been shown.
  static void ResetTutorial();
};

}  // namespace quests
