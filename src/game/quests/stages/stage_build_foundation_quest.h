#pragma once

#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"

namespace core {
class ObjectData;
}

namespace quests {

/// A step that asks for the construction sites of some kinds of building to be placed.
class StageBuildFoundationQuest : public StageQuest {
 public:
  StageBuildFoundationQuest(std::string questName, Data questData, std::vector<int> idObjectDatas);

  bool IsComplited() const override;
  void UpdateStage() override;
  std::vector<ProgressStage> ToStringList() const override;

  /// The first kind that is still missing, if any is.
  engine::Ref<core::ObjectData> GetCurrentObjectData() const;

 private:
  std::vector<int> idObjectDatas;
  std::vector<BuildInteractiveObject> buildInteractiveObjects;  ///< One for each kind.
};

}  // namespace quests
