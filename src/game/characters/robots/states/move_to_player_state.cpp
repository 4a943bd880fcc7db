/*
 * Chases the player along a way that the `Repath` routine renews while `Update` walks it. The
 * chase ends in one of three ways: the target or player is gone and the guard searches, the way is
 * walked out and it returns to duty, or the player is within reach and is caught.
 */
#include "game/characters/robots/states/move_to_player_state.h"

#include "engine/physics/capsule_mover.h"
#include "engine/scene/node.h"
#include "game/characters/robots/robot.h"
#include "game/characters/robots/states/kick_player_state.h"
#include "game/characters/robots/states/search_player_state.h"
#include "game/player/player_controller.h"

namespace characters::robots {

namespace {

// A missing mover counts as 0, so reach shrinks to the other radius plus `kReach`.
float RadiusOf(const engine::Ref<engine::CapsuleMover>& mover) {
  return mover ? mover->Radius() : 0;
}

}  // namespace

void MoveToPlayerState::Enter(const core::Transition& transition) {
  const auto* chase = transition.As<MoveToPlayerTransition>();
  playerController = chase ? chase->PlayerController : nullptr;
  if (playerController) UpdatePath(playerController->GetNode().Position());
  updatePathCorotune = Owner().StartRoutine(Repath());
}

engine::Routine MoveToPlayerState::Repath() {
  while (true) {
    co_await engine::Seconds(kRepathSeconds);
    if (playerController) UpdatePath(playerController->GetNode().Position());
  }
}

// `Repath` loops without end, so it has to be stopped here or it would go on replacing `path`
// after the chase.
void MoveToPlayerState::Exit() { updatePathCorotune.Stop(); }

void MoveToPlayerState::Update() {
  Robot& robot = Owner();
  if (!robot.HasTarget() || !playerController) {
    const engine::Vector3 lost =
        playerController ? playerController->GetNode().Position() : Position();
    robot.ChangeState<SearchPlayerState>(SearchPlayerTransition(lost));
    return;
  }
  if (currentPointOnAIPath >= static_cast<int>(path.size())) {
    robot.ChangeStateToMoveState();
    return;
  }
  const engine::Vector3 point = path[currentPointOnAIPath];
  if (DistanceTo(point) <= kArrival) {
    if (++currentPointOnAIPath >= static_cast<int>(path.size())) robot.ChangeStateToMoveState();
    return;
  }
  const engine::Vector3 direction = DirectionTo(point);
  // The factor 2 doubles "Forward" only; the speed over the ground is `RunSpeed`.
  Movement(direction, movementData.RunSpeed(), 2);
  Rotation(direction);

  // Radii of 0.5 and 0.4 give a reach of 1.9. It is measured to the player's present position,
  // height included, not to the end of the path.
  const float reach = RadiusOf(playerController->CharacterController()) +
                      RadiusOf(robot.CharacterController()) + kReach;
  if (glm::distance(playerController->GetNode().Position(), Position()) <= reach) {
    robot.ChangeState<KickPlayerState>(KickPlayerTransition(playerController));
  }
}

}  // namespace characters::robots
