#pragma once

#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"

namespace characters {
class NPC;
}

namespace quests {

/// The last stage of a quest with a character to return to: it waits, in ReturnToNPC, for the
/// hand-in conversation, and steps back while an earlier stage no longer holds.
class ReturnNPCQuest : public StageQuest {
 public:
  ReturnNPCQuest(std::string questName, Data questData, std::string conversantName);

  void StartStage() override;
  void UpdateStage() override;
  void HideTraker() override;
  std::vector<ProgressStage> ToStringList() const override;
  /// The character's own marker, for a quest that is not tracked.
  void ShowTargetNonTracing(engine::Ref<characters::NPC> character);

 private:
  NPCInteractiveObject npc;
  std::string conversantName;
};

/// The last stage of a quest that the player closes by talking to themselves.
class PlayerMonologueQuest : public StageQuest {
 public:
  using StageQuest::StageQuest;

  void StartStage() override;
  void UpdateStage() override;
};

/// The last stage of a quest that ends as soon as its objectives are met: it succeeds, the next
/// quest of its chain starts, and the reward shows.
class FinishQuest : public StageQuest {
 public:
  using StageQuest::StageQuest;

  void StartStage() override;
};

}  // namespace quests
