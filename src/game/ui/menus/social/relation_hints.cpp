/*
 * Answers the social screens' questions by asking the quest manager afresh on each call, so
 * nothing is kept between calls. Both item hints go through one shared lookup of the current stage
 * and give null when it finds none.
 */
#include "game/ui/menus/social/relation_hints.h"

#include "game/core/catalogue/npc_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_item_quest.h"

namespace ui {
namespace {

// Null without a quest, and also when the cast finds a stage of another kind.
engine::Ref<quests::StageItemQuest> CurrentItemStage() {
  const engine::Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  return quest ? quest->CurrentStage().As<quests::StageItemQuest>() : nullptr;
}

}  // namespace

bool IsCurrentRelationQuest() {
  const engine::Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  return quest && quest->QuestData().QuestType == core::QuestType::RelationNPC;
}

engine::Ref<core::NPCData> CharacterToBefriend() {
  const engine::Ref<quests::StageItemQuest> stage = CurrentItemStage();
  return stage ? stage->IsNeedIncressNPCRelation() : nullptr;
}

engine::Ref<core::QuestCondition> QuestToUnlock() {
  const engine::Ref<quests::StageItemQuest> stage = CurrentItemStage();
  return stage ? stage->IsNeedIncressNPCQuestRelation() : nullptr;
}

}  // namespace ui
