/*
 * Sets up a trash robot and sends it off. `OnCreate` gathers its components, `InitState` adds the
 * three states, and `StartMovement` settles the drop point and trash, then enters
 * `MoveTrashState`; from there the states hand over to one another until the last calls `Remove`.
 */
#include "game/characters/robots/trash/trash_robot.h"

#include "engine/base/fields/fields.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/physics/capsule_mover.h"
#include "game/characters/robots/trash/trash_states.h"
#include "game/objects/factory/trash_robots.h"
#include "game/player/player_controller.h"

namespace characters::robots {

using engine::Ref;

ENGINE_REGISTER(TrashRobot);

void TrashRobot::Describe(engine::Fields<TrashRobot>& fields) {
  fields.Required("movementData", &TrashRobot::movementData);
  fields.Optional("cameraTargetView", &TrashRobot::cameraTargetView);
  fields.Optional("pointMove", &TrashRobot::pointMove);
}

void TrashRobot::OnCreate() {
  AgentController::OnCreate();
  capsuleMover = GetComponent<engine::CapsuleMover>();
  conversationTrigger = GetComponent<engine::ConversationTrigger>();
  conversationEvents = GetComponent<engine::ConversationEvents>();
  // Without `ConversationEvents` nothing sets `isDialogue`, so a conversation would not hold the
  // robot still.
  if (conversationEvents) {
    conversationEvents->onConversationStart.Add(this, &TrashRobot::OnConversationStart);
    conversationEvents->onConversationEnd.Add(this, &TrashRobot::OnConversationEnd);
  }
}

void TrashRobot::InitState() {
  // The states keep a reference to `movementData`, not a copy, so it must live as long as they do.
  AddState<MoveTrashState>(movementData);
  AddState<DropTrashState>(movementData);
  AddState<MoveToExitState>(movementData);
}

// `spawner` must not be null, as it is used at once. `startPoint` is handed from state to state
// and becomes the exit at the end.
void TrashRobot::StartMovement(Ref<objects::TrashRobots> spawner, Ref<engine::Node> startPoint) {
  trashRobots = spawner;
  trash = spawner->GetRandomPrefab();
  if (!pointMove) {
    // Sent to any point, it takes whatever kind of trash fits there when it tips.
    trash = {};
    pointMove = spawner->GetRandomPoint();
  }
  ChangeState<MoveTrashState>(MoveTrashTransition(startPoint, pointMove, trash));
}

void TrashRobot::ConversationStart(Ref<player::PlayerController> playerController) {
  // The trigger is optional; a robot without one stays silent.
  if (!conversationTrigger) return;
  conversationTrigger->StartConversation(
      playerController ? Ref<engine::Node>(&playerController->GetNode()) : nullptr);
}

void TrashRobot::Remove() { GetNode().Destroy(); }

}  // namespace characters::robots
