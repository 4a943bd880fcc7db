/*
 * Holds the guard before a player it has caught. Entering starts the conversation, each update
 * keeps the guard still and facing the player, and a lost target hands over to
 * `SearchPlayerState`. What has to be undone sits in `Exit`.
 */
#include "game/characters/robots/states/kick_player_state.h"

#include <vector>

#include "engine/scene/node.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/states/search_player_state.h"
#include "game/player/player_controller.h"
#include "game/puzzles/puzzle_object.h"

namespace characters::robots {

void KickPlayerState::Enter(const core::Transition& transition) {
  const auto* kick = transition.As<KickPlayerTransition>();
  playerController = kick ? kick->Player : nullptr;
  Owner().ConversationStart(playerController);
}

void KickPlayerState::Update() {
  Robot& robot = Owner();
  if (!robot.HasTarget()) {
    const engine::Vector3 lost =
        playerController ? playerController->GetNode().Position() : Position();
    robot.ChangeState<SearchPlayerState>(SearchPlayerTransition(lost));
    return;
  }
  // A zero direction has length 0, so "Forward" drops to 0 and the 2 set during the chase does not
  // linger.
  Movement({}, movementData.Speed());
  if (playerController) Rotation(DirectionTo(playerController->GetNode().Position()));
}

void KickPlayerState::Exit() {
  // Leaving a puzzle may take an object away, so the list is copied first.
  const std::vector<engine::Ref<puzzles::PuzzleObject>> stations =
      objects::InteractiveObject::AllOf<puzzles::PuzzleObject>();
  for (const engine::Ref<puzzles::PuzzleObject>& station : stations) {
    if (station) station->Exit();
  }
  Robot& robot = Owner();
  if (playerController) playerController->MovePlayer(robot.PointKick());
  robot.SetAttentionScale(0);
  // This guard is among them. Another one in `MoveToPlayerState` that then finds no target goes
  // over to searching.
  for (const engine::Ref<Robot>& guard : Robot::All()) {
    if (guard) guard->ClearTarget();
  }
}

}  // namespace characters::robots
