/*
 * Counts the player's visits, starts the node's conversation and passes its start and end on to
 * the dialogue UI through the event bus. `OnCreate` finds the two components and subscribes;
 * `OnPersonEnter` then counts, starts the conversation and updates the quests, in that order.
 * Other people get only the base class's handling.
 */
#include "game/characters/interactive_trigger.h"

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/objects/grid/build_collider.h"
#include "game/player/player_controller.h"
#include "game/quests/quests_manager.h"
#include "game/world/locations/level_manager.h"

namespace characters {

using core::EventBus;
using engine::Ref;

ENGINE_REGISTER(InteractiveTrigger);

std::string InteractiveTrigger::CounterName(int locationID, std::string_view globalID) {
  // Location 3 and ID "well" give "3 well Trigger"; readers of the counter need the same text, so
  // keep the format.
  return fmt::format("{} {} Trigger", locationID, globalID);
}

void InteractiveTrigger::OnCreate() {
  InteractiveObject::OnCreate();
  if (const Ref<objects::BuildCollider> collider = GetBuildCollider()) collider->ResetAddToGrid();
  trigger = GetNode().Get<engine::ConversationTrigger>();
  events = GetNode().Get<engine::ConversationEvents>();
  // Without it the conversation can still start, but no UI event is raised from here.
  if (events) {
    events->onConversationStart.Add(this, &InteractiveTrigger::OnConversationStart);
    events->onConversationEnd.Add(this, &InteractiveTrigger::OnConversationEnd);
  }
}

void InteractiveTrigger::OnPersonEnter(objects::Person person) {
  if (const Ref<player::PlayerController> player = AsPlayer(person)) {
    engine::Dialogue& dialogue = engine::GetDialogue();
    const std::string counter = CounterName(world::LevelManager::LevelID(), GlobalID());
    // Raised before the conversation and the quest update, so both can read the new count; a visit
    // counts even where no conversation starts.
    dialogue.SetVariable(counter, engine::Value(dialogue.Variable(counter).AsInt() + 1));
    // A conversation that runs already keeps the stage; this one does not start then.
    if (trigger) trigger->StartConversation(&player->GetNode());
    quests::QuestsManager::UpdateQuests();
  }
  InteractiveObject::OnPersonEnter(person);
}

void InteractiveTrigger::OnConversationStart(Ref<engine::Node> /*actor*/) {
  EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
}

void InteractiveTrigger::OnConversationEnd(Ref<engine::Node> /*actor*/) {
  EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
}

}  // namespace characters
