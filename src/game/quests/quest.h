#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/dialogue/quest_log.h"
#include "game/core/records/quest_data_json.h"

namespace quests {

class StageQuest;

/// A quest of the quest log while it runs: its record, and the stages that it steps through. The
/// objective stages of its kind come first and one closing stage last, which never completes by
/// itself: the quest ends when the quest log says it has.
class Quest : public engine::Object {
 public:
  using Data = std::shared_ptr<const core::QuestDataJSON>;

  /// Builds no stages: a quest of a kind that is not known has none.
  Quest(std::string questName, core::QuestDataJSON questData);
  ~Quest() override;
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  const std::string& Name() const { return questName; }
  const core::QuestDataJSON& QuestData() const { return *questData; }
  const std::vector<std::unique_ptr<StageQuest>>& Stages() const { return stages; }
  engine::Ref<StageQuest> CurrentStage() const;
  bool IsTracking() const;
  bool IsCheck() const;  ///< Whether the player has seen it.
  engine::QuestState CurrentQuestState() const;

  /// Adds the objective stages of the kind, then the closing stage, and starts the quest: its
  /// characters move, its tutorial and cutscene show, its letter is sent, and it takes its first
  /// step. All that happens each time a quest object is built, also for a quest that ran before.
  virtual void CalculateStages();
  /// One step of the current stage, and on to the next ones once it is complete.
  virtual void UpdateStage();
  /// The same, for a stage that asks to be stepped every second.
  void UpdateRealtimeStage();
  /// Ends the current stage and starts the following ones, up to one that is not complete.
  void NextStage();
  /// Back to the stage before, when the player no longer meets it.
  void LastStage();
  /// Whether the stage before the current one is still complete; true when there is none.
  bool СheckComplitedLastStage() const;
  /// Straight to the closing stage.
  void MoveToFinish();
  /// Ends every stage: the quest has left the running ones.
  void FinishQuest();
  void UpdateTutorial();
  void SetCheck();

  // In the current language.
  std::string GetNameDisplay() const;
  std::string GetDescription() const;

 protected:
  /// `std::make_unique<Stage>(questName, questData, ...)`, at the end.
  template <class Stage, class... Arguments>
  void AddStage(Arguments&&... arguments) {
    stages.push_back(
        std::make_unique<Stage>(questName, questData, std::forward<Arguments>(arguments)...));
  }

  /// The text of `key`, with the names that a generated quest of its type adds.
  std::string Compose(const std::string& key, bool isTitle) const;

  std::string questName;
  std::string nameDisplay;  ///< A key of the table "Quests".
  std::string description;  ///< A key of the table "Quests".
  Data questData;
  std::vector<std::unique_ptr<StageQuest>> stages;
  int currentStage = -1;
};

/// Makes the quest object of a quest of the log.
class QuestFactory {
 public:
  /// Of the kind that its record names, from its field "Data JSON" or else from the authored
  /// quest that its "Data ID" names; none, logged, when it has neither.
  static std::unique_ptr<Quest> GetQuest(const std::string& questName);
  /// The same for a record at hand.
  static std::unique_ptr<Quest> Make(const std::string& questName, core::QuestDataJSON questData);
};

}  // namespace quests
