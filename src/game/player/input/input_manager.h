#pragma once

namespace player {

/// What the player's hands ask for. Not built yet: all of it.
class InputManager {
 public:
  /// Lets go of the stick and of every button.
  static void Reset() {}
};

}  // namespace player
