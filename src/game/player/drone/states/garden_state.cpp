/*
 * Eases the drone to the point handed over in the transition, plus the bob, turning along the way
 * only while the goal is at least 0.5 off.
 */
#include "game/player/drone/states/garden_state.h"

#include "engine/scene/node.h"

namespace player::drone {

void GardenState::Enter(const core::Transition& transition) {
  // Cleared first, so another kind of transition cannot revive an earlier visit's point.
  gardenTransition.reset();
  if (const auto* garden = transition.As<GardenTransition>()) gardenTransition = *garden;
}

void GardenState::Update() {
  randomOffsetY = {0, Bob(), 0};
  if (!gardenTransition) return;
  const engine::Vector3 goal = gardenTransition->Point() + randomOffsetY;
  const engine::Vector3 before = Body().Position();
  SmoothApproach(goal);
  Rotation(goal - before, ShortTurn::None, ShortTurn::None);
}

}  // namespace player::drone
