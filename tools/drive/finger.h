#pragma once

#include "engine/base/fields/value.h"
#include "engine/platform/window/input.h"

namespace tools {
class ScriptedGame;
}

namespace drive {

/// Hands the game an event, and runs the frame that sees it.
void Send(tools::ScriptedGame& game, engine::InputEvent event);

/// One of the player's fingers on the screen.
class Finger {
 public:
  /// The one that an argument names, or else finger 0.
  static Finger Named(tools::ScriptedGame& game, const engine::Value& id);
  /// The first that is not down.
  static Finger Free(tools::ScriptedGame& game);
  /// Lifts those that are down, if any are, within one frame.
  static void ReleaseAll(tools::ScriptedGame& game);

  void Press(const engine::Value& target) const;
  /// Takes at least a frame.
  void MoveTo(engine::Vector2 end, double seconds) const;
  void Release() const;
  engine::Vector2 Position() const;

 private:
  Finger(tools::ScriptedGame& game, int id) : game(game), id(id) {}

  bool IsDown() const { return engine::GetInput().Pointers().contains(id); }

  tools::ScriptedGame& game;
  int id;
};

}  // namespace drive
