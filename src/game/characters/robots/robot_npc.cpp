/*
 * Lets the player talk to a standing robot. Using it starts the conversation on its trigger, and
 * that conversation's start and end events raise and lower the flag that blocks a second start in
 * between.
 */
#include "game/characters/robots/robot_npc.h"

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "game/player/player_controller.h"

namespace characters::robots {

ENGINE_REGISTER(RobotNPC);

void RobotNPC::Describe(engine::Fields<RobotNPC>& fields) {
  fields.Base<InteractiveObject>();
  fields.Optional("interactiveSprite", &RobotNPC::interactiveSprite);
  fields.Optional("cameraTargetView", &RobotNPC::cameraTargetView);
}

void RobotNPC::OnCreate() {
  trigger = GetComponent<engine::ConversationTrigger>();
  events = GetComponent<engine::ConversationEvents>();
  // The flag changes only through these two events, so without the component `isDialogue` stays
  // false and each use asks for a new conversation.
  if (events) {
    events->onConversationStart.Add(this, &RobotNPC::OnConversationStart);
    events->onConversationEnd.Add(this, &RobotNPC::OnConversationEnd);
  }
  InteractiveObject::OnCreate();
}

void RobotNPC::OnInteractive(objects::Person person) {
  if (isDialogue || !person) return;
  // Anyone other than the player is ignored here.
  if (const engine::Ref<player::PlayerController> player = AsPlayer(person)) {
    ConversationStart(player);
  }
}

void RobotNPC::ConversationStart(engine::Ref<player::PlayerController> playerController) {
  if (trigger && playerController) trigger->StartConversation(&playerController->GetNode());
}

void RobotNPC::OnConversationStart(engine::Ref<engine::Node>) { isDialogue = true; }

void RobotNPC::OnConversationEnd(engine::Ref<engine::Node>) { isDialogue = false; }

}  // namespace characters::robots
