/*
 * Keeps a character close behind the player. `Enter` stores the order and routes; `Update` routes
 * again when it is time, sets the pace by the gap and holds the agent when near or talking.
 * `CheckArrival` then runs the callback of a leg that ends at a door.
 */
#include "game/characters/movement/states/move_to_player_state.h"

#include "game/characters/movement/npc_controller.h"
#include "game/player/player_controller.h"
#include "game/world/locations/level_manager.h"

namespace characters {

void MoveToPlayerState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<MoveToPlayerTransition>();
  moveToTransition.reset();
  if (order) moveToTransition.emplace(*order);
  UpdatePath();
}

bool MoveToPlayerState::HasTarget() const { return moveToTransition && moveToTransition->Player(); }

engine::Vector3 MoveToPlayerState::TargetPoint() const {
  return moveToTransition ? moveToTransition->Point() : Body().Position();
}

// `UpdatePath` calls this only after `HasTarget` has held, so there is an order to dereference.
void MoveToPlayerState::OnRouted() { moveToTransition->UpdateProperties(); }

void MoveToPlayerState::Update() {
  if (!world::LevelManager::IsLoad()) return;
  if (!HasTarget()) {
    std::function<void()> callback =
        moveToTransition ? moveToTransition->OnUpdateProperties() : std::function<void()>();
    return Controller().MoveToPlayer(std::move(callback));
  }
  RouteInTime();

  const engine::Vector3 destination = Destination();
  const engine::Vector3 position = Body().Position();
  // The gap is measured to the player, even while the route leads to a door.
  const float gap = glm::distance(position, TargetPoint());
  KeepPace(gap);
  if (Agent()) Hold(gap < kNear || IsInDialogue());
  CheckArrival(destination, position);
}

// The agent outlives this state, so a jog's pace must not be left on it.
void MoveToPlayerState::Exit() {
  isJogging = false;
  SetAgentSpeed(Controller().WalkingSpeed());
}

// Between the two limits the pace stays as it was: at a gap of 6 a walker still walks and a jogger
// still jogs. A single limit would make it flicker between the two.
void MoveToPlayerState::KeepPace(float gap) {
  if (gap > kCatchUp) isJogging = true;
  if (gap < kWalkAgain) isJogging = false;
  const float walk = Controller().WalkingSpeed();
  SetAgentSpeed(isJogging ? walk * kJogPace : walk);
}

}  // namespace characters
