/*
 * Brings a character to a spot that moves with the player. Routing and doors come from
 * `FollowingState`; this state supplies the target and ends the walk by the distance to it, not by
 * the end of a route.
 */
#include "game/characters/movement/states/move_to_target_state.h"

#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"

namespace characters {

void MoveToTargetState::Enter(const core::Transition& transition) {
  const auto* order = transition.As<MoveToTargetTransition>();
  moveToTransition.reset();
  if (order) moveToTransition.emplace(*order);
  UpdatePath();
}

// A current player is required besides the spot; without either, no new route is made and the
// callback does not run.
bool MoveToTargetState::HasTarget() const {
  return moveToTransition && moveToTransition->Target() &&
         player::PlayerManager::GetPlayerController();
}

engine::Vector3 MoveToTargetState::TargetPoint() const {
  return HasTarget() ? moveToTransition->Point() : Body().Position();
}

void MoveToTargetState::Update() {
  if (!world::LevelManager::IsLoad()) return;
  RouteInTime();

  const engine::Vector3 destination = Destination();
  const engine::Vector3 position = Body().Position();
  // `HasTarget` is asked first: without a target `TargetPoint` gives the character's own position,
  // and a distance of 0 would count as near.
  const bool isNear = HasTarget() && glm::distance(position, TargetPoint()) < kNear;
  if (Agent()) Hold(isNear || IsInDialogue());
  if (isNear) {
    // The controller's callback starts the climb, and so leaves this state.
    if (const std::function<void()> finish = moveToTransition->OnFinish()) finish();
    return;
  }
  // This serves the legs that end at a door, as the last leg to the target has no callback of its
  // own.
  CheckArrival(destination, position);
}

}  // namespace characters
