// Ending the game otherwise than by quitting it.

#include "tools/drive/journey.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Value;

/// Ends the game's process at once, as a crash or a power cut would.
Value Kill(Journey& journey, const Arguments&) {
  journey.KillGame();
  return {};
}

/// Closes the window: the game then runs on for as long as it holds the quit, and `has_quit()` says
/// when that is over. `quit()` ends it.
Value Close(tools::ScriptedGame& game, const Arguments&) {
  game.Close();
  return {};
}

const bool kIsScriptAdded = AddScriptVerbs({{"kill", Kill}});
const bool kIsGameAdded = AddGameVerbs({{"close", Close}});

}  // namespace
}  // namespace drive
