/*
 * Looks up where a moving target stands afresh at each call, with the origin in place of one that
 * is gone.
 */
#include "game/characters/movement/npc_transitions.h"

#include "engine/scene/node.h"
#include "game/player/player_controller.h"

namespace characters {

engine::Vector3 MoveToPlayerTransition::Point() const {
  return player ? player->GetNode().Position() : engine::Vector3();
}

engine::Vector3 MoveToTargetTransition::Point() const {
  return point ? point->Position() : engine::Vector3();
}

}  // namespace characters
