#pragma once

#include "game/objects/interactive_game_object.h"

namespace puzzles {

/// The base of every puzzle station. Not built yet: the stations themselves, so none stands in a
/// location and none is ever in use.
class PuzzleObject : public objects::InteractiveGameObject {
 public:
  /// Whether the player is at the puzzle now.
  bool IsUse() const { return isUse; }

 protected:
  bool isUse = false;
};

}  // namespace puzzles
