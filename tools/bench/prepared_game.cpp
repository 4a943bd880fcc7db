/*
 * Takes a game from a sketched save to its main menu and on into the saved location, by stepping
 * frames until a condition holds. The constructor returns once the save manager is initialised,
 * and the level calls build on that state.
 */
#include "tools/bench/prepared_game.h"

#include "engine/platform/files.h"
#include "game/online/content/bundles_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_manager.h"

namespace bench {
namespace {

constexpr int kMostFrames = 60 * 60;
constexpr double kLoadingScreenSeconds = 4;  ///< For which it outlasts the load, and some to spare.

tools::Launch LaunchWith(const tools::SaveSketch& sketch, const std::filesystem::path& folder) {
  tools::Launch launch{.options = {.dataFolder = folder}, .writesInBackground = true};
  // Written while the base's argument is evaluated, so the save is on disk before the game is
  // constructed; it shares the launch's clock.
  engine::WriteFileAtomically(tools::GuestSaveFile(folder), PrepareSave(sketch, launch.clock));
  return launch;
}

}  // namespace

PreparedGame::PreparedGame(const tools::SaveSketch& sketch)
    : ScriptedGame(LaunchWith(sketch, Path())) {
  StepUntil(&session::SaveManager::IsInitialized);
}

void PreparedGame::LoadLevel() {
  online::BundlesManager::PreLoadAssets(&world::LocationManager::LoadLoadingScene, false);
  StepUntil([] { return static_cast<bool>(world::LevelManager::Instance()); });
}

void PreparedGame::EnterLevel() {
  LoadLevel();
  StepUntil(&world::LevelManager::IsLoad);
  Wait(kLoadingScreenSeconds);
}

void PreparedGame::StepUntil(const std::function<bool()>& condition) {
  // Tested before each step, so a condition that already holds costs no frame; one still false
  // after 3600 steps throws.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMostFrames) throw engine::Error("the game does not get into its location");
    Step();
  }
}

}  // namespace bench
