#pragma once

#include "engine/scene/routine.h"
#include "game/quests/quest.h"

namespace quests {

// The kinds of quest, one for each `core::QuestType`. Each adds its objective stages, then the
// closing stage that `Quest` chooses.

#define VIRELUNA_QUEST_KIND(Kind)                              \
  class Kind : public Quest {                                  \
   public:                                                     \
    Kind(std::string questName, core::QuestDataJSON questData) \
        : Quest(std::move(questName), std::move(questData)) {  \
      Kind::CalculateStages();                                 \
    }                                                          \
    void CalculateStages() override;                           \
  }

VIRELUNA_QUEST_KIND(FindItemQuest);
VIRELUNA_QUEST_KIND(BuildQuest);
VIRELUNA_QUEST_KIND(DestructionQuest);
VIRELUNA_QUEST_KIND(TriggerQuest);
VIRELUNA_QUEST_KIND(FoundationQuest);
VIRELUNA_QUEST_KIND(UpgradeQuest);
VIRELUNA_QUEST_KIND(PuzzleQuest);
VIRELUNA_QUEST_KIND(TalkNPCQuest);
VIRELUNA_QUEST_KIND(RelationNPCQuest);
VIRELUNA_QUEST_KIND(UpgradeToBuildQuest);
VIRELUNA_QUEST_KIND(RemoveItemFromBuildQuest);

#undef VIRELUNA_QUEST_KIND

/// Its stages wait for the objects of its kinds to be saved in its location, a frame at a time.
class InteractQuest : public Quest {
 public:
  InteractQuest(std::string questName, core::QuestDataJSON questData);
  void CalculateStages() override;

 private:
  engine::Routine Calculate();
};

}  // namespace quests
