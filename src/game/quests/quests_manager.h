#pragma once

#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "game/core/items/fast_item.h"

namespace quests {

class Quest;
class StageQuest;

/// Runs the quests. Not built yet: there are none.
class QuestsManager {
 public:
  /// The current quest and its stage, or neither.
  static inline engine::Signal<engine::Ref<Quest>, engine::Ref<StageQuest>> OnUpdateQuest;

  static void UpdateQuests() {}

  /// Sends the player to gather `items` for the upgrade of an object. The texts are keys.
  static void AddNewUpgradeQuest(std::string_view /*questName*/, std::string_view /*description*/,
                                 std::string_view /*globalID*/,
                                 const std::vector<core::FastItem>& /*items*/,
                                 std::string_view /*lastQuestName*/) {}
};

}  // namespace quests
