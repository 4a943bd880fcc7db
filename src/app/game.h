#pragma once

#include <functional>

#include "app/options.h"
#include "engine/scene/world.h"

namespace app {

/// One run of the whole game: a world with its services, its content and the first scene.
/// Whoever holds it runs the frames.
class Game {
 public:
  /// Throws `Error` when the game cannot start here.
  explicit Game(const Options& options);

  engine::World& GetWorld() { return world; }

  /// Runs the quit hooks, and then `runFrame` for as long as one of them needs to finish its work.
  void Quit(const std::function<void()>& runFrame);

 private:
  engine::World world;
};

}  // namespace app
