#pragma once

#include "game/quests/stages/stage_quest.h"

namespace quests {

/// A step that asks for a closer friendship with a character, and says which ways to it are open:
/// talking, a gift, an order of theirs, or handing in one of their quests.
class RelationNPCStageQuest : public StageQuest {
 public:
  using StageQuest::StageQuest;

  bool IsComplited() const override;
  void UpdateStage() override;
  void HideTraker() override;
  std::vector<ProgressStage> ToStringList() const override;

  bool CanUseAnyAction() const { return canTalk || canGift || canUseQuest || canUseReturnQuests; }
  /// The relation, as the script variable of the character keeps it.
  int RelationValue() const;

 private:
  bool canTalk = false;
  bool canGift = false;
  bool canUseQuest = false;
  bool canUseReturnQuests = false;
};

}  // namespace quests
