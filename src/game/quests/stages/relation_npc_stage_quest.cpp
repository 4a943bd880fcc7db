#include "game/quests/stages/relation_npc_stage_quest.h"

#include "engine/assets/localization.h"
#include "engine/dialogue/dialogue.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"

namespace quests {

int RelationNPCStageQuest::RelationValue() const {
  return engine::GetDialogue().Variable(questData->NpcRelationName + "Relation").AsInt();
}

bool RelationNPCStageQuest::IsComplited() const {
  return RelationValue() >= questData->NeedRelation;
}

void RelationNPCStageQuest::UpdateStage() {
  // Not built yet: characters, their cool-downs and the order boards that offer their orders, and
  // the finders that lead to them; so only a quest waiting for its hand-in is a way, and there is
  // nowhere to point.
  canTalk = canGift = canUseQuest = false;
  canUseReturnQuests = false;
  for (const engine::Ref<Quest>& quest : QuestsManager::AllActiveQuests()) {
    const core::QuestDataJSON& data = quest->QuestData();
    if (data.ConversantName == questData->NpcRelationName && data.Relation > 0 &&
        quest->CurrentQuestState() == engine::QuestState::ReturnToNPC) {
      canUseReturnQuests = true;
      break;
    }
  }
  HideTraker();
}

void RelationNPCStageQuest::HideTraker() { StageQuest::HideTraker(); }

std::vector<ProgressStage> RelationNPCStageQuest::ToStringList() const {
  const int value = RelationValue();
  ProgressStage relation = ProgressStage::Count(
      nullptr, engine::Translate("Quests", "RelationProgressNPC"), value, questData->NeedRelation);
  std::vector<ProgressStage> lines{ProgressStage(nullptr, relation.Text(), relation.Progress(),
                                                 relation.ProgressValue(), IsComplited())};
  if (!CanUseAnyAction()) {
    lines.push_back(ProgressStage::Plain(engine::Translate("Quests", "AllUseActivities"), false));
    return lines;
  }
  const std::string available = engine::Translate("Quests", "Available");
  if (canTalk || canUseReturnQuests) {
    lines.emplace_back(nullptr, engine::Translate("Quests", "TalkNPCQuest"), available, 1, false);
  }
  if (canGift) {
    lines.emplace_back(nullptr, engine::Translate("Quests", "GiftNPCQuest"), available, 1, false);
  }
  if (canUseQuest) {
    lines.emplace_back(nullptr, engine::Translate("Quests", "TakeNPCQuest"), available, 1, false);
  }
  return lines;
}

}  // namespace quests
