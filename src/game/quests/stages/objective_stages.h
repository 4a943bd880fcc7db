#pragma once

#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"

namespace core {
class ObjectData;
}
namespace puzzles {
class PuzzleObject;
}

namespace quests {

/// A step that asks for buildings to be finished: construction sites by global id, or kinds.
class StageBuildQuest : public StageQuest {
 public:
  StageBuildQuest(std::string questName, Data questData,
                  std::vector<engine::Ref<core::ObjectData>> objectDatas);
  StageBuildQuest(std::string questName, Data questData, std::vector<std::string> globalIDs);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

 private:
  bool IsDone(std::size_t target) const;

  std::vector<engine::Ref<core::ObjectData>> objectDatas;
  std::vector<std::string> globalIDs;
  std::vector<GlobalInteractiveObject> globalObjects;           ///< One for each global id,
  std::vector<BuildInteractiveObject> buildInteractiveObjects;  ///< or for each kind.
};

/// A step that asks for one more upgrade of an object than it had when the step began.
class StageUpgardeQuest : public StageQuest {
 public:
  StageUpgardeQuest(std::string questName, Data questData, std::string globalID);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

  const std::string& GlobalID() const { return globalID; }
  /// Reads the level that the step compares with; logs an error when the object is gone.
  void UpdateLevel();

 private:
  int currentLevel = -1;
  std::string globalID;
  GlobalInteractiveObject findInteractiveObject;
};

/// A step that asks for world objects to be removed.
class StageDestructionQuest : public StageQuest {
 public:
  StageDestructionQuest(std::string questName, Data questData,
                        const std::vector<std::string>& globalIDs);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

 private:
  std::vector<GlobalInteractiveObject> destructions;
};

/// A step that asks for world objects to be used. A cleaning building counts once it burns fuel,
/// and a small cleaner once it has started; using them counts for nothing.
class StageInteractQuest : public StageQuest {
 public:
  StageInteractQuest(std::string questName, Data questData,
                     const std::vector<std::string>& globalIDs);
  ~StageInteractQuest() override;

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;
  void OnInteracted(engine::Ref<objects::InteractiveObject> object);

 private:
  bool IsDoneByState(std::size_t target) const;

  std::vector<GlobalInteractiveObject> objects;
  std::vector<bool> isGlobalInteract;  ///< Which have been used.
  /// Those that this step listens to.
  std::vector<engine::Ref<objects::InteractiveObject>> listened;
};

/// A step that asks for puzzles to be solved: each station solved, or, for a recycling station,
/// a sort under way. A station in the loaded scene is asked itself, one elsewhere by its record.
class StagePuzzleQuest : public StageQuest {
 public:
  StagePuzzleQuest(std::string questName, Data questData,
                   const std::vector<std::string>& globalIDs);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

 private:
  static bool IsSolved(const GlobalInteractiveObject& finder);
  /// The station of a target, if it stands in the loaded scene.
  static engine::Ref<puzzles::PuzzleObject> StationOf(const GlobalInteractiveObject& finder);

  std::vector<GlobalInteractiveObject> objects;
};

/// A step that asks the player to come to a trigger zone so often. The count starts afresh with
/// the step.
class StageTriggerQuest : public StageQuest {
 public:
  StageTriggerQuest(std::string questName, Data questData, std::string globalID,
                    int countVisitTrigger);

  /// The script variable that the zone counts its visits in.
  static std::string CounterName(int locationID, std::string_view globalID);

  bool IsComplited() const override { return success; }
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

 private:
  int countVisitTrigger;
  bool success = false;  ///< Once reached, for good.
  std::string globalID;
  GlobalInteractiveObject findInteractive;
};

/// A step that asks for an item to be taken out of a building: its fuel, or its fertilizer.
class StageRemoveItemQuest : public StageQuest {
 public:
  StageRemoveItemQuest(std::string questName, Data questData, core::FastItem item,
                       std::string globalID);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

 private:
  core::FastItem item;
  GlobalInteractiveObject obj;
};

/// The text of the table "Quests" for the quest's description, as the running quest gives it;
/// none when the quest does not run.
std::vector<ProgressStage> DescriptionLine(const StageQuest& stage, bool isDone);

}  // namespace quests
