/*
 * Follows a friendship value kept in the dialogue variables and shows the player which ways to
 * raise it are open. UpdateStage works out four flags, picks one target for the marker, and then
 * decides on the character's own marker for an untracked quest. ToStringList and CanUseAnyAction
 * read those flags, so they are as fresh as the last update, while the relation itself is read on
 * each call.
 */
#include "game/quests/stages/relation_npc_stage_quest.h"

#include "engine/assets/localization.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/events/target.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"

namespace quests {
namespace {

// Null when the catalogue is not there; the callers test npc before using it and fall back on the
// name in the quest data.
engine::Ref<core::NPCData> CharacterNamed(const std::string& keyName) {
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  return characters ? characters->GetNPCByKeyName(keyName) : nullptr;
}

/// How far a cool-down has run, from 0 as it starts to 1 as it ends.
float Passed(float secondsLeft, int coolDown) {
  // With 30 of 120 seconds left the result is 0.75. A cool-down of 0 counts as over, which also
  // avoids dividing by zero.
  return coolDown > 0 ? 1 - secondsLeft / static_cast<float>(coolDown) : 1;
}

}  // namespace

// The board finder is built from npc, so npc has to stay declared before it in the class.
RelationNPCStageQuest::RelationNPCStageQuest(std::string questName, Data questData)
    : StageQuest(std::move(questName), std::move(questData)),
      npc(CharacterNamed(this->questData->NpcRelationName)),
      randomQuestInteractiveObject(npc) {}

int RelationNPCStageQuest::RelationValue() const {
  // For the name "Baker" the variable is "BakerRelation".
  return engine::GetDialogue().Variable(questData->NpcRelationName + "Relation").AsInt();
}

bool RelationNPCStageQuest::IsComplited() const {
  // Nothing is latched: if the variable falls below the needed value, the step is open again.
  return RelationValue() >= questData->NeedRelation;
}

void RelationNPCStageQuest::UpdateStage() {
  // Cleared first because the loop below only ever sets it; a quest handed in since the last
  // update would otherwise still count.
  canUseReturnQuests = false;
  canTalk = npc && npc->CanTalk();
  canGift = npc && npc->CanGift();
  canUseQuest = static_cast<bool>(randomQuestInteractiveObject.GetTarget());

  engine::Ref<engine::Node> target;
  for (const engine::Ref<Quest>& quest : QuestsManager::AllActiveQuests()) {
    const core::QuestDataJSON& data = quest->QuestData();
    // Only a quest of this character with a positive Relation that waits for its hand-in counts.
    // It takes precedence over the other ways, and the first match is enough.
    if (data.ConversantName == questData->NpcRelationName && data.Relation > 0 &&
        quest->CurrentQuestState() == engine::QuestState::ReturnToNPC) {
      target = NPCInteractiveObject(questData->NpcRelationName).GetTarget();
      canUseReturnQuests = true;
      break;
    }
  }
  // Talking or giving leads to the character; the board with an order is the target only when
  // neither is possible.
  if (!canUseReturnQuests) {
    target = canGift || canTalk ? NPCInteractiveObject(questData->NpcRelationName).GetTarget()
                                : randomQuestInteractiveObject.GetTarget();
  }

  engine::Ref<characters::NPC> character;
  if (!target) {
    HideTraker();
  } else {
    UpdateTraker(target);
    // The target may be a node without a character, such as a board. The reference is then null,
    // and the call below hides the character's own marker.
    character = target->Get<characters::NPC>();
  }
  ShowTargetNonTracing(character);
}

void RelationNPCStageQuest::ShowTargetNonTracing(engine::Ref<characters::NPC> character) {
  // The same id must be used for showing and hiding, here and in HideTraker, or a marker once
  // shown would not be found again.
  const std::string id = npc ? npc->ConversantName() : questData->NpcRelationName;
  // A tracked quest already has its marker from UpdateTraker, so the character's own is taken
  // away.
  if (IsTracking() || !character) {
    core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideTarget, events::Target{.ID = id});
    return;
  }
  if (IsHidden() || !CanUseAnyAction()) return;
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  core::EventBus::RaiseEvent(
      &events::ITargetUIHandler::ShowTarget,
      events::Target{.ID = id,
                     .Icon = characters ? characters->IconTargetUI() : nullptr,
                     .Transform = &character->GetNode(),
                     .Offset = character->OffsetQuestViewPosition()});
}

// Clears the character's own marker as well as whatever the base class hides, since the two are
// raised separately.
void RelationNPCStageQuest::HideTraker() {
  const std::string id = npc ? npc->ConversantName() : questData->NpcRelationName;
  core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideTarget, events::Target{.ID = id});
  StageQuest::HideTraker();
}

std::vector<ProgressStage> RelationNPCStageQuest::ToStringList() const {
  const int value = RelationValue();
  ProgressStage relation = ProgressStage::Count(
      nullptr, engine::Translate("Quests", "RelationProgressNPC"), value, questData->NeedRelation);
  // Count supplies the text and the progress; the line is built anew so that its done flag comes
  // from IsComplited.
  std::vector<ProgressStage> lines{ProgressStage(nullptr, relation.Text(), relation.Progress(),
                                                 relation.ProgressValue(), IsComplited())};
  // With no way open, one hint replaces the list, so the waiting times below appear only while
  // some other way is open.
  if (!CanUseAnyAction()) {
    lines.push_back(ProgressStage::Plain(engine::Translate("Quests", "AllUseActivities"), false));
    return lines;
  }
  const std::string available = engine::Translate("Quests", "Available");
  const std::string talk = engine::Translate("Quests", "TalkNPCQuest");
  // A quest to hand in opens the talk line too, even while the cool-down for talking still runs.
  if (canTalk || canUseReturnQuests) {
    lines.emplace_back(nullptr, talk, available, 1, false);
  } else if (npc) {
    const float left = npc->TalkTime();
    lines.emplace_back(nullptr, talk, core::Utility::FloatToTimeShortFormat(left),
                       Passed(left, npc->CoolDawnTalkPerSecond()), false);
  }
  const std::string gift = engine::Translate("Quests", "GiftNPCQuest");
  if (canGift) {
    lines.emplace_back(nullptr, gift, available, 1, false);
  } else if (npc) {
    const float left = npc->GiftTime();
    lines.emplace_back(nullptr, gift, core::Utility::FloatToTimeShortFormat(left),
                       Passed(left, npc->CoolDawnGiftPerSecond()), false);
  }
  // An order has no waiting time to show, so its line is simply left out when there is none.
  if (canUseQuest) {
    lines.emplace_back(nullptr, engine::Translate("Quests", "TakeNPCQuest"), available, 1, false);
  }
  return lines;
}

}  // namespace quests
