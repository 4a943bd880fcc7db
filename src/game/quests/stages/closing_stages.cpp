/*
 * Implements the stages that close a quest: talking to a character, the player's monologue, and
 * the finish with its successor, cutscene and reward. The first two move the log to ReturnToNPC,
 * and the last moves it to Success. Each goes through SetStateUnlessClosing, so a repeated step
 * does not pull a closing quest back. The talking stage can still return to earlier work when the
 * last stage no longer counts as complete.
 */
#include "game/quests/stages/closing_stages.h"

#include "engine/assets/localization.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/target.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"

namespace quests {

namespace {

using engine::QuestState;

/// Sets `state`, unless the quest waits for its hand-in or has succeeded.
void SetStateUnlessClosing(const std::string& questName, QuestState state) {
  // ReturnToNPC and Success are left as they are, so a stage may call this on every pass without
  // setting the state again.
  engine::QuestLog& log = engine::GetQuestLog();
  const QuestState present = log.State(questName);
  if (present != QuestState::ReturnToNPC && present != QuestState::Success) {
    log.SetState(questName, state);
  }
}

void ShowPlayerMonologue() {
  if (const auto manager = player::PlayerManager::Instance()) manager->ShowPlayerMonologue();
}

}  // namespace

// npc has to be initialised before conversantName, which moves the parameter away. Members are
// initialised in the order of their declaration in the class, so that order matters here.
ReturnNPCQuest::ReturnNPCQuest(std::string questName, Data questData, std::string conversantName)
    : StageQuest(std::move(questName), std::move(questData)),
      npc(conversantName),
      conversantName(std::move(conversantName)) {}

void ReturnNPCQuest::StartStage() {
  StageQuest::StartStage();
  SetStateUnlessClosing(questName, QuestState::ReturnToNPC);
  if (questData->ShowCutsceneOnTalkNPC) {
    CutsceneManager::StartCutscene(questData->CutsceneKey, true, nullptr);
  }
}

void ReturnNPCQuest::UpdateStage() {
  const engine::Ref<Quest> quest = GlobalQuest();
  if (!quest) return;
  SetStateUnlessClosing(questName, QuestState::ReturnToNPC);
  engine::QuestLog& log = engine::GetQuestLog();
  // Completion is checked again at each pass while the quest waits. If it no longer holds, the
  // quest becomes Active, goes back a stage and turns the phone off; the early return keeps this
  // stage from then showing its own target.
  if (log.State(questName) == QuestState::ReturnToNPC && !quest->СheckComplitedLastStage()) {
    log.SetState(questName, QuestState::Active);
    quest->LastStage();
    core::EventBus::RaiseEvent(&events::IPhoneUIHandler::SetActivePhone, false);
    return;
  }
  // A talk by phone has no place in the world to point at, so the phone is switched on and the
  // markers are hidden.
  if (questData->IsPhoneTalk) {
    core::EventBus::RaiseEvent(&events::IPhoneUIHandler::SetActivePhone, true);
    HideTraker();
    return;
  }
  const engine::Ref<engine::Node> target = npc.GetTarget();
  const engine::Ref<characters::NPC> character = target ? target->Get<characters::NPC>() : nullptr;
  // The character is preferred as the target; otherwise the bare node is passed on, which may be
  // null.
  if (character) {
    UpdateTraker(engine::Ref<objects::InteractiveObject>(character));
  } else {
    UpdateTraker(target);
  }
  ShowTargetNonTracing(character);
}

void ReturnNPCQuest::ShowTargetNonTracing(engine::Ref<characters::NPC> character) {
  // This marker is for quests that are not tracked. It is also withdrawn when the character is not
  // found, since showing it needs the character's node and offset.
  if (IsTracking() || !character) {
    core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideTarget,
                               events::Target{.ID = conversantName});
    return;
  }
  if (IsHidden()) return;
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  core::EventBus::RaiseEvent(
      &events::ITargetUIHandler::ShowTarget,
      events::Target{.ID = conversantName,
                     .Icon = characters ? characters->IconTargetUI() : nullptr,
                     .Transform = &character->GetNode(),
                     .Offset = character->OffsetQuestViewPosition()});
}

void ReturnNPCQuest::HideTraker() {
  // Showing and hiding use the same ID, conversantName, so the marker raised by
  // ShowTargetNonTracing is the one removed.
  core::EventBus::RaiseEvent(&events::ITargetUIHandler::HideTarget,
                             events::Target{.ID = conversantName});
  StageQuest::HideTraker();
}

std::vector<ProgressStage> ReturnNPCQuest::ToStringList() const {
  const engine::Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  // When the catalogue has no such character, the text falls back to the key.
  const engine::Ref<core::NPCData> data =
      characters ? characters->GetNPCByKeyName(npc.KeyObject()) : nullptr;
  return {ProgressStage::Plain(fmt::format("{} {}", engine::Translate("Quests", "TalkTo"),
                                           data ? data->ConversantName() : npc.KeyObject()),
                               false)};
}

void PlayerMonologueQuest::StartStage() {
  SetStateUnlessClosing(questName, QuestState::ReturnToNPC);
  ShowPlayerMonologue();
}

void PlayerMonologueQuest::UpdateStage() {
  ShowPlayerMonologue();
  StageQuest::HideTraker();
}

void FinishQuest::StartStage() {
  engine::QuestLog& log = engine::GetQuestLog();
  // An Active quest succeeds here, before its successor starts. One in ReturnToNPC is left alone
  // and succeeds only at the unconditional call further down.
  SetStateUnlessClosing(questName, QuestState::Success);
  const engine::Ref<QuestsData> authored = QuestsManager::GetQuestsData();
  const engine::Ref<quests::QuestData> data =
      authored ? authored->GetQuestDataByID(questData->ID) : nullptr;
  // The successor becomes Active before it is tracked, so the next rebuild finds it among the
  // running names.
  if (data && data->NextQuestInSubgroup()) {
    const std::string& next = data->NextQuestInSubgroup()->NameQuest();
    log.SetState(next, QuestState::Active);
    QuestUtility::SetTracking(next);
  }
  // This follows the successor's tracking, so an active quest named by LastQuest takes the
  // tracking over.
  if (!questData->LastQuest.empty()) {
    QuestsManager::SetTracingQuestInAllActivedQuest(questData->LastQuest);
  }
  // For a quest that was Active this repeats Success, which QuestsEvents ignores as an unchanged
  // state.
  log.SetState(questName, QuestState::Success);
  if (data && data->ShowCutsceneOnEnd()) {
    CutsceneManager::StartCutscene(data->CutsceneKey(), true, nullptr);
  }
  if (questData->HasReward()) {
    core::EventBus::RaiseEvent(&events::IRewardUIHandler::ShowReward, questData->Reward,
                               questData->Energy);
  }
  StageQuest::StartStage();
}

}  // namespace quests
