/*
 * Links the dialogue system's three signals to the game through the event bus. The start signal
 * sets `isDialogue`, which the line handler checks before it does anything, and the end signal
 * clears it. For a line, the speaker is resolved to an IDialogueHandler, which supplies the node
 * to frame, and that node goes out to the camera handlers with a show type. Other code can ask for
 * the state through the static IsDialogue.
 */
#include "game/quests/dialogue/dialogue_events.h"

#include "engine/base/fields/fields.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/player/drone/dron.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace quests {

using core::EventBus;
using engine::Node;
using engine::Ref;
using events::ICameraHandler;

namespace {

/// How the conversation camera looks at a speaker.
constexpr engine::Vector3 kLineRotation{-20, 0, 0};
constexpr float kLineFieldOfView = 30;

Ref<IDialogueHandler> HandlerOn(Ref<Node> node) {
  return node ? node->Get<IDialogueHandler>() : nullptr;
}

// True as soon as one registered character sits on the player; OnConversationLine then frames both
// together.
bool IsCompanionSeated() {
  for (const Ref<characters::NPC>& npc : objects::InteractiveObject::AllOf<characters::NPC>()) {
    if (npc && npc->SitOnPlayer()) return true;
  }
  return false;
}

}  // namespace

ENGINE_REGISTER(DialogueEvents);

void DialogueEvents::Describe(engine::Fields<DialogueEvents>& fields) {
  fields.Optional("postEffects", &DialogueEvents::postEffects);
}

// Before the singleton exists the answer is false, so callers need not check for an instance.
bool DialogueEvents::IsDialogue() {
  const Ref<DialogueEvents> instance = Instance();
  return instance && instance->isDialogue;
}

void DialogueEvents::AwakeSingletone() {
  engine::Dialogue& dialogue = engine::GetDialogue();
  dialogue.onConversationStart.Add(this, &DialogueEvents::OnConversationStart);
  dialogue.onLine.Add(this, &DialogueEvents::OnConversationLine);
  dialogue.onConversationEnd.Add(this, &DialogueEvents::OnConversationEnd);
  // The effects node may have been authored as visible, so it is hidden until the first
  // conversation starts.
  SetEnablePostEffect(false);
}

void DialogueEvents::SetEnablePostEffect(bool value) {
  if (postEffects) postEffects->SetActive(value);
}

void DialogueEvents::OnConversationStart(Ref<Node> /*actor*/) {
  isDialogue = true;
  player::InputManager::Reset();
  EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
  SetEnablePostEffect(true);
}

void DialogueEvents::OnConversationLine(const engine::DialogueEntry& line) {
  // A line that arrives outside a start and end pair must not take the camera away from the
  // player.
  if (!isDialogue) return;
  engine::Dialogue& dialogue = engine::GetDialogue();
  const engine::ConversationRunner& runner = dialogue.Conversation();
  const engine::DialogueActor* speaker = runner.Speaker();
  const std::string& name = speaker ? speaker->name : line.speaker;
  // Without an actor record the name written in the line decides, and a name that merely contains
  // "Player" counts as the player's.
  const bool isPlayer = (speaker && speaker->isPlayer) || name.find("Player") != std::string::npos;
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();

  ICameraHandler::ShowType showType =
      isPlayer ? ICameraHandler::ShowType::Player : ICameraHandler::ShowType::Other;
  Ref<IDialogueHandler> handler;
  // The order matters: a node given by the conversation wins over a search by name. Failing that,
  // the player's controller speaks for the player, and other names are sought among characters,
  // then the drone, then the actor.
  if (const Ref<Node> node = runner.SpeakerNode()) {
    handler = HandlerOn(node);
  } else if (isPlayer) {
    handler = player;
  } else {
    for (const Ref<characters::NPC>& npc : objects::InteractiveObject::AllOf<characters::NPC>()) {
      if (npc->ConversantName() != name) continue;
      handler = npc;
      break;
    }
    // The drone chimes in on other people's talks: it goes about with the player, and is nobody
    // of the registry.
    const Ref<player::Dron> drone = player ? player->GetDron() : nullptr;
    if (!handler && drone && drone->ConversantName() == name) handler = drone;
    // A character who is not here: the conversation's actor stands in.
    if (!handler) handler = HandlerOn(runner.ActorNode());
  }
  // With nobody to frame, the camera stays on the previous speaker.
  if (!handler) return;
  // The drone is drawn only by cameras that may show the player, whom it hovers beside.
  if (handler.As<player::Dron>()) showType = ICameraHandler::ShowType::All;

  Ref<Node> point = handler->CameraTargetView();
  // A seated companion shares the picture with the player, so both must be drawn. Lines that are
  // not the player's are then framed from the player's neck point instead of the speaker's own.
  if (IsCompanionSeated()) {
    showType = ICameraHandler::ShowType::All;
    if (!isPlayer && player) point = player->CameraOnNeckViewPoint();
  }
  if (!point) return;
  EventBus::RaiseEvent<ICameraHandler>([&](ICameraHandler& camera) {
    camera.SetTarget(point, {}, kLineRotation, kLineFieldOfView, showType);
  });
}

void DialogueEvents::OnConversationEnd(Ref<Node> /*actor*/) {
  isDialogue = false;
  // Without a player the camera is left as it is, but the screen still closes and the effects
  // still go.
  if (const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController()) {
    const Ref<player::PlayerData> data = player::PlayerManager::GetPlayerData();
    const engine::Vector3 offset = data ? data->PositionCameraPlayer() : engine::Vector3{};
    EventBus::RaiseEvent<ICameraHandler>(
        [&](ICameraHandler& camera) { camera.SetPlayer(&player->GetNode(), offset); });
  }
  EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
  SetEnablePostEffect(false);
}

}  // namespace quests
