#pragma once

#include <string_view>
#include <vector>

#include "engine/base/objects/signal.h"
#include "game/core/items/fast_item.h"

namespace core {
class ObjectData;
}

namespace quests {

class Quest;
class QuestsData;
class StageQuest;

/// Runs the quests. Not built yet: it runs none, and holds no authored quests until it is given
/// them.
class QuestsManager {
 public:
  /// The current quest and its stage, or neither.
  static inline engine::Signal<engine::Ref<Quest>, engine::Ref<StageQuest>> OnUpdateQuest;
  /// The running quests, whenever one of them is seen.
  static inline engine::Signal<const std::vector<engine::Ref<Quest>>&> OnUpdateQuests;

  /// Every authored quest.
  static engine::Ref<QuestsData> GetQuestsData() { return questsData; }
  static void SetQuestsData(engine::Ref<QuestsData> data) { questsData = data; }
  /// The quests in the log that are active or waiting to be handed in, as quest objects.
  static const std::vector<engine::Ref<Quest>>& AllActiveQuests() {
    static const std::vector<engine::Ref<Quest>> none;
    return none;
  }
  /// Makes the running quest of that name the tracked one.
  static void SetTracingQuestInAllActivedQuest(std::string_view /*questName*/) {}
  /// Sends the player to build `builds`, then back to `lastQuestName`.
  static void AddNewBuildQuest(std::string_view /*questName*/, std::string_view /*description*/,
                               const std::vector<engine::Ref<core::ObjectData>>& /*builds*/,
                               std::string_view /*lastQuestName*/) {}

  static engine::Ref<Quest> CurrentQuest() { return {}; }
  static void UpdateQuests() {}
  /// Announces the current quest again, so that its texts follow the language.
  static void UpdateCurrentQuest() {}

  /// Sends the player to gather `items` for the upgrade of an object. The texts are keys.
  static void AddNewUpgradeQuest(std::string_view /*questName*/, std::string_view /*description*/,
                                 std::string_view /*globalID*/,
                                 const std::vector<core::FastItem>& /*items*/,
                                 std::string_view /*lastQuestName*/) {}
  /// The same for the order board, and then to place the building that its next level allows.
  static void AddNewUpgradeToBuildQuest(std::string_view /*questName*/,
                                        std::string_view /*description*/,
                                        std::string_view /*globalID*/,
                                        engine::Ref<core::ObjectData> /*objectData*/,
                                        const std::vector<core::FastItem>& /*items*/,
                                        std::string_view /*lastQuestName*/) {}
  /// Sends the player to gather `items`.
  static void AddNewCraftQuest(std::string_view /*questName*/, std::string_view /*description*/,
                               const std::vector<core::FastItem>& /*items*/,
                               const std::vector<core::FastItem>& /*addativeItems*/,
                               std::string_view /*lastQuestName*/) {}
  /// Sends the player to gather what a construction site needs.
  static void AddNewFoundationQuest(std::string_view /*questName*/,
                                    std::string_view /*description*/, std::string_view /*globalID*/,
                                    std::string_view /*lastQuestName*/) {}

 private:
  static inline engine::Ref<QuestsData> questsData;
};

}  // namespace quests
