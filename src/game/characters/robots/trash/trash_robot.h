#pragma once

#include "engine/assets/asset_reference.h"
#include "game/core/agents/agent_controller.h"
#include "game/player/movement_data.h"
#include "game/quests/dialogue/dialogue_handler.h"

namespace engine {
class CapsuleMover;
class ConversationEvents;
class ConversationTrigger;
}  // namespace engine

namespace objects {
class TrashRobots;
}

namespace player {
class PlayerController;
}

namespace characters::robots {

/// A little bin on wheels that the factory sends out when a storage overflows: it rolls from the
/// spawner's start to a drop point, tips its bin there and rolls back, where it is gone. It never
/// notices the player and keeps nothing in the save. It needs a `CapsuleMover` and an
/// `AnimationController` on its node; a `ConversationTrigger` and `ConversationEvents` there let it
/// talk, and it stands still while it does.
///
/// Its states, in trash_states.h, in their order: `MoveTrashState`, `DropTrashState` and
/// `MoveToExitState`. Until `StartMovement` it has none, and stands where it was made.
class TrashRobot : public core::AgentController, public quests::IDialogueHandler {
 public:
  static void Describe(engine::Fields<TrashRobot>& fields);

  /// Sends it from `startPoint`, which it comes back to, with a random kind of the spawner's
  /// trash. One without a drop point of its own goes to a random point of the spawner's, and then
  /// carries no trash of a kind chosen beforehand.
  void StartMovement(engine::Ref<objects::TrashRobots> spawner,
                     engine::Ref<engine::Node> startPoint);
  void ConversationStart(engine::Ref<player::PlayerController> playerController);
  /// Destroys its node.
  void Remove();

  engine::Ref<engine::Node> CameraTargetView() const override { return cameraTargetView; }
  engine::Ref<engine::CapsuleMover> Mover() const { return capsuleMover; }
  bool IsDialogue() const { return isDialogue; }
  engine::Ref<objects::TrashRobots> TrashRobots() const { return trashRobots; }
  const player::MovementData& Movement() const { return movementData; }
  engine::Ref<engine::Node> PointMove() const { return pointMove; }
  const engine::AssetReference& Trash() const { return trash; }

 private:
  void OnCreate() override;
  void InitState() override;

  void OnConversationStart() { isDialogue = true; }
  void OnConversationEnd() { isDialogue = false; }

  player::MovementData movementData;  ///< `speed` and `rotationSpeed` are the ones it uses.
  engine::Ref<engine::Node> cameraTargetView;
  engine::Ref<objects::TrashRobots> trashRobots;
  engine::Ref<engine::Node> pointMove;  ///< Its drop point, if authored, or the one it was sent to.
  engine::AssetReference trash;         ///< What it tips; none for any kind of the spawner's.
  engine::Ref<engine::CapsuleMover> capsuleMover;
  engine::Ref<engine::ConversationTrigger> conversationTrigger;
  engine::Ref<engine::ConversationEvents> conversationEvents;
  bool isDialogue = false;
};

}  // namespace characters::robots
