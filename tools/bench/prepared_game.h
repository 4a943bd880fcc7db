#pragma once

#include "engine/base/temporary_folder.h"
#include "tools/support/prepared_save.h"
#include "tools/support/scripted_game.h"

namespace bench {

/// The game in its main menu, with a prepared save loaded. The folder is a base so that it is
/// there first.
class PreparedGame : private engine::TemporaryFolder, public tools::ScriptedGame {
 public:
  explicit PreparedGame(const tools::SaveSketch& sketch);

  /// Steps until the saved location's scene is there, with nothing restored yet.
  void LoadLevel();
  /// The same, and on until the loading screen has lifted.
  void EnterLevel();

  /// Throws when it takes too long.
  void StepUntil(const std::function<bool()>& condition);
};

}  // namespace bench
