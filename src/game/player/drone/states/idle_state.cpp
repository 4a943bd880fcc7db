/*
 * Eases the drone to the current hover point and turns it along its path, or the way the player
 * faces when that direction is shorter than 0.5.
 */
#include "game/player/drone/states/idle_state.h"

#include "engine/scene/node.h"
#include "game/player/drone/dron.h"

namespace player::drone {

void IdleState::Update() {
  const engine::Ref<Dron> dron = dronController();
  randomOffsetY = {0, Bob(), 0};
  if (const engine::Ref<engine::Node> point = dron->CurrentPoint()) {
    SmoothApproach(point->Position() + randomOffset + randomOffsetY);
  }
  Rotation(dron->DirectionPath(), ShortTurn::ToPlayer, ShortTurn::ToPlayer);
}

}  // namespace player::drone
