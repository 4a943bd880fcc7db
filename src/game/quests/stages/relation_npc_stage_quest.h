#pragma once

#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"

namespace characters {
class NPC;
}

namespace quests {

/// A step that asks for a closer friendship with a character, and says which ways to it are open:
/// talking, a gift, an order of theirs, or handing in one of their quests.
class RelationNPCStageQuest : public StageQuest {
 public:
  RelationNPCStageQuest(std::string questName, Data questData);

  bool IsComplited() const override;
  void UpdateStage() override;
  void HideTraker() override;
  std::vector<ProgressStage> ToStringList() const override;

  bool CanUseAnyAction() const { return canTalk || canGift || canUseQuest || canUseReturnQuests; }
  /// The relation, as the script variable of the character keeps it.
  int RelationValue() const;
  /// The character's own marker, for a quest that is not tracked while a way is open.
  void ShowTargetNonTracing(engine::Ref<characters::NPC> character);

 private:
  engine::Ref<core::NPCData> npc;
  RandomQuestInteractiveObject randomQuestInteractiveObject;  ///< A board with an order of theirs.
  bool canTalk = false;
  bool canGift = false;
  bool canUseQuest = false;
  bool canUseReturnQuests = false;
};

}  // namespace quests
