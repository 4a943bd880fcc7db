/*
 * Starts a quest conversation from the phone's own node and reacts to its start and end events. A
 * request stores the player and the phone flag, which both event handlers read later to switch the
 * player's state. The running flag drops further requests until the end event clears it, and that
 * event also saves the dialogue state.
 */
#include "game/characters/phone.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/fast_item.h"
#include "game/core/save/data.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"
#include "game/player/states/phone_state.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"

namespace characters {

using core::EventBus;
using engine::Ref;

namespace {

struct QuestReward {
  std::vector<core::FastItem> items;
  int energy = 0;
};

/// The reward of the current quest, when it is at a stage and has one.
std::optional<QuestReward> CurrentReward() {
  const Ref<quests::Quest> quest = quests::QuestsManager::CurrentQuest();
  // A quest that is at no stage yields no reward, even if its record has one.
  if (!quest || !quest->CurrentStage()) return std::nullopt;
  const core::QuestDataJSON& data = quest->QuestData();
  if (!data.HasReward()) return std::nullopt;
  return QuestReward{data.Reward, data.Energy};
}

}  // namespace

ENGINE_REGISTER(Phone);

void Phone::Describe(engine::Fields<Phone>&) {}

void Phone::OnCreate() {
  trigger = GetNode().Get<engine::ConversationTrigger>();
  events = GetNode().Get<engine::ConversationEvents>();
  if (events) {
    events->onConversationStart.Add(this, &Phone::OnConversationStart);
    events->onConversationEnd.Add(this, &Phone::OnConversationEnd);
  }
}

Ref<engine::Node> Phone::CameraTargetView() const {
  return playerController ? playerController->CameraTargetView() : nullptr;
}

void Phone::ConversationStart(std::string_view conversant, Ref<player::PlayerController> player,
                              bool phone) {
  if (isDialogue) return;
  // Stored before the trigger starts, since OnConversationStart reads both the player and the
  // phone flag.
  playerController = player;
  isPhone = phone;
  if (!trigger) {
    engine::LogError("The phone has no conversation trigger");
    return;
  }
  trigger->SetTitle(std::string(conversant) + "Quests");
  // The phone's own node is the actor, so the conversation does not need the character to be
  // present.
  trigger->StartConversation(&GetNode());
}

void Phone::ConversationStart(Ref<core::NPCData> npc, Ref<player::PlayerController> player,
                              bool phone) {
  // Tested here as well as in the other overload, so that a dropped request does not replace the
  // player of the running conversation.
  if (isDialogue) return;
  playerController = player;
  if (!npc) {
    engine::LogError("PHONE TALK ERROR: NPC is null");
    return;
  }
  ConversationStart(npc->ConversantKeyName(), player, phone);
}

void Phone::OnConversationStart(Ref<engine::Node> /*actor*/) {
  if (isPhone && playerController) playerController->ChangeState<player::PhoneState>();
  // Tested before the flag is set, so a repeated start event shows no second reward. Unlike
  // NPC::IsHandingIn, this asks neither whom the quest names nor what kind of stage it is at.
  if (!isDialogue) {
    if (const std::optional<QuestReward> reward = CurrentReward()) {
      EventBus::RaiseEvent(&events::IRewardUIHandler::ShowReward, reward->items, reward->energy);
    }
  }
  isDialogue = true;
}

void Phone::OnConversationEnd(Ref<engine::Node> /*actor*/) {
  isDialogue = false;
  // Undoes what a call set up: the player returns to moving and the phone is put away on screen. A
  // monologue leaves both alone.
  if (isPhone) {
    if (playerController) playerController->ChangeState<player::MoveState>();
    EventBus::RaiseEvent(&events::IPhoneUIHandler::SetActivePhone, false);
  }
  if (session::SaveManager::IsInitialized()) {
    session::SaveManager::GetData().Quests().SetValue(engine::GetDialogue().GetSaveString());
    session::SaveManager::Save(true, true);
  }
}

}  // namespace characters
