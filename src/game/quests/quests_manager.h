#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/routine.h"
#include "game/core/items/fast_item.h"
#include "game/core/records/quest_data_json.h"
#include "game/core/singleton.h"

namespace core {
class NPCData;
class ObjectData;
class Slot;
}  // namespace core

namespace quests {

class Quest;
class QuestsData;
class StageQuest;

/// Runs the quests: it mirrors the quest log's active and hand-in entries as quest objects, keeps
/// one of each subgroup, chooses the one that the player follows, and steps them whenever the
/// world may have changed. Gameplay never reports progress; it calls `UpdateQuests()`, and every
/// quest looks again. The calls live on the class and reach the manager of the scene, and do
/// nothing while there is none.
class QuestsManager : public core::Singleton<QuestsManager> {
 public:
  static void Describe(engine::Fields<QuestsManager>& fields);

  QuestsManager();
  ~QuestsManager() override;
  QuestsManager(const QuestsManager&) = delete;
  QuestsManager& operator=(const QuestsManager&) = delete;

  /// The current quest and its stage, or neither, after the current quest was stepped or
  /// announced again.
  static inline engine::Signal<engine::Ref<Quest>, engine::Ref<StageQuest>> OnUpdateQuest;
  /// The active list, after every rebuild and whenever one of its quests is seen.
  static inline engine::Signal<const std::vector<engine::Ref<Quest>>&> OnUpdateQuests;

  /// Every authored quest.
  static engine::Ref<QuestsData> GetQuestsData();
  /// In place of those that the scene names.
  static void SetQuestsData(engine::Ref<QuestsData> data);
  /// The quests of the log that are active or waiting to be handed in, in display order.
  static const std::vector<engine::Ref<Quest>>& AllActiveQuests();
  static engine::Ref<Quest> CurrentQuest();

  /// Lets every active quest look at the world again, the current one first.
  static void UpdateQuests();
  /// Rebuilds the active list from the quest log at the end of the frame; many asks, one rebuild.
  static void UpdateTracker();
  /// Announces the current quest again, so that its texts follow the language.
  static void UpdateCurrentQuest();
  /// Makes that quest the current, tracked one.
  static void SetCurrentQuest(engine::Ref<Quest> quest);
  /// Moves tracking to the active quest of that name, if there is one.
  static void SetTracingQuestInAllActivedQuest(std::string_view questName);
  /// Abandons the quest and takes it out of the quest log.
  static void Delete(std::string_view questName);
  /// Hands a quest in from outside its stages.
  static void FinishQuest(engine::Ref<Quest> quest);
  /// The record whose reward is this quest's: its own, or the next one's in its chain that has a
  /// reward; none when the chain has none.
  static std::shared_ptr<const core::QuestDataJSON> GetQuestReward(engine::Ref<Quest> quest);

  // Quests made while playing. Each adds an entry "N. questName" to the quest log, tracks it,
  // saves, and returns that name; all but the first take the place of an active quest that asks
  // for the same. The texts are keys of the table "Quests".
  static std::string AddNewQuest(std::string_view questName, std::string_view description,
                                 core::QuestDataJSON questData, std::string_view lastQuestName);
  static std::string AddNewFindItemsQuest(std::string_view questName, std::string_view description,
                                          const std::vector<core::FastItem>& fastItems,
                                          std::string_view lastQuestName);
  static std::string AddNewCraftQuest(std::string_view questName, std::string_view description,
                                      const std::vector<core::FastItem>& items,
                                      const std::vector<core::FastItem>& addativeItems,
                                      std::string_view lastQuestName);
  static std::string AddNewBuildQuest(std::string_view questName, std::string_view description,
                                      const std::vector<engine::Ref<core::ObjectData>>& builds,
                                      std::string_view lastQuestName);
  static std::string AddNewDestructionQuest(std::string_view questName,
                                            std::string_view description,
                                            const std::vector<std::string>& globalIds,
                                            std::string_view lastQuestName);
  static std::string AddNewFoundationQuest(std::string_view questName, std::string_view description,
                                           std::string_view globalID,
                                           std::string_view lastQuestName);
  static std::string AddNewUpgradeQuest(std::string_view questName, std::string_view description,
                                        std::string_view globalID,
                                        const std::vector<core::FastItem>& items,
                                        std::string_view lastQuestName);
  static std::string AddNewInteractQuest(std::string_view questName, std::string_view description,
                                         const std::vector<engine::Ref<core::ObjectData>>& builds,
                                         const std::vector<std::string>& globalIds, int locationID,
                                         std::string_view lastQuestName);
  static std::string AddRelationNPCNewQuest(std::string_view questName,
                                            std::string_view description,
                                            engine::Ref<core::NPCData> npc, int needRelation,
                                            std::string_view lastQuestName);
  static std::string AddNewUpgradeToBuildQuest(std::string_view questName,
                                               std::string_view description,
                                               std::string_view globalID,
                                               engine::Ref<core::ObjectData> objectData,
                                               const std::vector<core::FastItem>& items,
                                               std::string_view lastQuestName);
  static std::string AddNewRemoveItemQuest(std::string_view questName, std::string_view description,
                                           const core::FastItem& fastItems,
                                           std::string_view globalIds,
                                           std::string_view lastQuestName);

  /// Schedules the seven reminders of a quest; the texts are keys of the table "Notification".
  static void AddNotification(std::string_view sender, std::string_view title,
                              std::string_view text);

 protected:
  void AwakeSingletone() override;
  void Start() override;
  void Update() override;
  void OnSceneLoaded() override;

 private:
  /// A quest object, and the quest log's entry that it was made from.
  struct Owned {
    std::unique_ptr<Quest> quest;
    std::uint64_t generation = 0;  ///< `engine::QuestLog::Generation` of its entry.
  };
  /// What was asked for while a rebuild was pending; it runs once the rebuild has.
  enum class Afterwards : std::uint8_t { Nothing, Pass, Announcement };

  /// The first rebuild, once the first level has loaded.
  engine::Routine BeginQuests();
  /// At the end of the frame: the names for the rebuild, which starts unless one is pending.
  engine::Routine Refresh();
  /// Waits a frame, to the end of that one, and then rebuilds from `pendingNames`.
  engine::Routine IEUpdateQuest();
  /// The current quest at once, then the others one a frame, then a pause.
  engine::Routine StepQuests();
  engine::Routine Announce();

  void Rebuild(const std::vector<std::string>& questNames);
  /// Ends a quest object that is no longer in the log, or whose entry has been replaced, and
  /// returns the quest to make current in its place, if its chain names one.
  std::string Leave(engine::Ref<Quest> quest, bool isReplaced);
  /// None, and logged, when the entry makes no quest.
  static std::unique_ptr<Quest> MakeQuest(const std::string& questName);
  bool IsRebuildPending() const;
  /// Stops what runs in the update slot and starts a pass or an announcement there; while a
  /// rebuild is pending, that waits for it.
  void StartUpdate(Afterwards kind);
  void RaiseCurrentQuest();
  static void UpdateSelectedInteractiveObject();

  /// The one-second tick: orders whose deadline has passed expire, and the current stage that
  /// asks for it is stepped.
  void UpdateDeadlines(float deltaTime);
  /// An order that has run out costs its character's goodwill.
  static void PenaliseOrder(const core::QuestDataJSON& data);

  engine::Ref<QuestsData> questsData;
  std::vector<engine::Ref<Quest>> allActiveQuests;
  /// Owns the quest objects of `allActiveQuests`, by name.
  std::unordered_map<std::string, Owned> quests;
  engine::Ref<Quest> currentQuest;
  engine::RoutineHandle refreshCoroutine;  ///< The pending end-of-frame refresh.
  engine::RoutineHandle updateCoroutine;   ///< The stepping pass, rebuild or announcement.
  std::vector<std::string> pendingNames;   ///< Of the running quests, for the pending rebuild.
  bool isRebuilding = false;               ///< Whether the update slot holds a rebuild.
  Afterwards afterwards = Afterwards::Nothing;
  float time = 0;       ///< Seconds toward the next one-second tick.
  bool isInit = false;  ///< Whether the first rebuild has finished.
};

}  // namespace quests
