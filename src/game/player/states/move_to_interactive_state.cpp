#include "game/player/states/move_to_interactive_state.h"

#include "game/objects/interactive_object.h"
#include "game/player/movement_data.h"
#include "game/player/player_controller.h"
#include "game/player/states/move_state.h"

namespace player {

void MoveToInteractiveState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<MoveToInteractiveTransition>();
  interactiveObject = order ? order->interactiveObject : nullptr;
}

void MoveToInteractiveState::Update() {
  if (!interactiveObject) return Player().ChangeState<MoveState>();

  const engine::Vector3 way = interactiveObject->PointMove() - Body().Position();
  if (glm::length(way) < Player().ReachOf(*interactiveObject)) {
    // In this order, so that the object can send the player on into another state.
    Player().ChangeState<MoveState>();
    interactiveObject->Interact(&Player());
    return;
  }
  if (movement != engine::Vector3()) return Player().ChangeState<MoveState>();

  Face(way);
  AnimateWalk(engine::Normalized(way));
  Walk(way, Speeds().Speed() / 2);  // The steps shorten as the player closes in.
  SteerCamera(Player().Space() * engine::kForward);
}

}  // namespace player
