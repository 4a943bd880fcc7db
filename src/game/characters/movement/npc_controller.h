#pragma once

#include <functional>

#include "engine/base/values/math.h"
#include "game/core/agents/agent_controller.h"

namespace characters {

/// Moves one character: it stands, walks to a point or out of the location, follows the player,
/// and climbs onto the player's seat and down again.
///
/// Not built yet: the states; every order leaves the character where it stands.
class NPCController : public core::AgentController {
 public:
  /// Stands idle where it is.
  void MoveState() {}
  /// Walks to `position` in location `locationID` and turns to `rotation` (Euler degrees). For
  /// another location it walks to the exit towards it and is removed there.
  void MoveTo(int /*locationID*/, engine::Vector3 /*position*/, engine::Vector3 /*rotation*/) {}
  /// Follows the player, calling `onUpdateProperties` after every route.
  void MoveToPlayer(std::function<void()> /*onUpdateProperties*/) {}
  /// Walks up to the player and climbs onto the seat, or sits there at once.
  void MoveToPlayerAndSit(bool /*immidiatly*/) {}
  /// Climbs down to the spot beside the player.
  void EndSitOnPlayer() {}
  /// Puts a character that stands off the navigation mesh back onto it.
  void CheckPosition() {}
};

}  // namespace characters
