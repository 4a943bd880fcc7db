/*
 * Runs the game on a simulated clock, with every frame passing through RunFrame. Step adds the
 * hook, while Quit runs its frames without it. Close flips isClosed, after which HasQuit asks
 * whether the quit is still held.
 */
#include "tools/support/scripted_game.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/values/random.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/http.h"
#include "tools/support/recording_keyring.h"

namespace tools {
namespace {

void ProvideRecorders() {
  engine::ProvideSystem<engine::Device>(std::make_unique<engine::RecordingDevice>());
  engine::ProvideSystem<engine::Keyring>(std::make_unique<RecordingKeyring>());
}

}  // namespace

ScriptedGame::ScriptedGame(Launch wanted) : launch(std::move(wanted)) {
  launch.options.window.isOffscreen = true;
  launch.options.provideDesktop = ProvideRecorders;
  launch.options.hasSound = std::getenv("SDL_AUDIODRIVER") != nullptr;  // "disk" records it.
  // Seed and clock are set before the game is constructed, so its construction already sees them.
  engine::SeedRandom(launch.seed);
  engine::SetDeviceClock(launch.clock);
  game.emplace(launch.options);
}

void ScriptedGame::Step() {
  if (HasQuit()) return;
  RunFrame();
  if (afterStep) afterStep();
}

void ScriptedGame::Wait(double seconds) {
  // Wait(0.5) runs 30 frames, Wait(0) one.
  const int count = std::max(1, engine::RoundToInt(seconds / kFrameSeconds));
  for (int frame = 0; frame < count; ++frame) Step();
}

bool ScriptedGame::HasQuit() {
  const engine::World& world = game->GetWorld();
  return isClosed ? !world.IsQuitHeld() : world.IsQuitRequested();
}

void ScriptedGame::Close() {
  if (std::exchange(isClosed, true)) throw engine::Error("the game is closed already");
  game->GetWorld().BeginQuit();
}

void ScriptedGame::Quit() {
  // Close has already begun the quit, so only the frames that it still holds remain.
  if (isClosed) {
    while (!HasQuit()) RunFrame();
  } else {
    game->Quit([this] { RunFrame(); });
  }
  game.reset();
}

void ScriptedGame::RunFrame() {
  engine::GetSystem<engine::Http>().WaitForNews(kFrameSeconds);
  // Counted from the start, not added up, so rounding errors don't accumulate: frame 60 is one
  // second in. Sleep raises the same count.
  engine::SetDeviceClock(launch.clock.AddSeconds(++frames * kFrameSeconds));
  game->GetWorld().Step(kFrameSeconds);
  if (launch.writesInBackground) return;
  engine::FileWriter::FinishAll();
}

}  // namespace tools
