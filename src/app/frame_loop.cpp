#include "app/frame_loop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/platform/window/application.h"
#include "engine/platform/window/window.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

constexpr int kMinimisedFrameCap = 20;

std::atomic<bool> isSignalled = false;

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { isSignalled = true; };
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

/// The game, or a box on the desktop that says why it cannot start, since a player who has
/// started it from a menu sees no standard error.
std::unique_ptr<Game> StartOrTell(const Options& options) {
  try {
    return std::make_unique<Game>(options);
  } catch (const std::exception& error) {
    if (!options.window.isOffscreen) {
      engine::ShowErrorBox("Vireluna cannot start", error.what());
    }
    throw;
  }
}

}  // namespace

void FrameLoop::RunFrame() {
  engine::Window& window = engine::GetSystem<engine::Window>();
  WaitForTurn(window.IsMinimised() ? kMinimisedFrameCap
                                   : engine::GetSystem<engine::Application>().FrameCap());
  const Clock::time_point lastStart = std::exchange(frameStart, Clock::now());
  window.PollEvents();
  world.Step(std::chrono::duration<double>(frameStart - lastStart).count());
  if (window.IsMinimised()) return;
  engine::GetSystem<engine::Renderer>().DrawFrame();
  window.Present();
}

void FrameLoop::WaitForTurn(int framesPerSecond) {
  std::this_thread::sleep_until(nextTurn);
  if (framesPerSecond <= 0) return;
  // Counted from the last turn, so that oversleeping does not add up, but never catching up.
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
  nextTurn = std::max(nextTurn + period, Clock::now());
}

void PlayInRealTime(const Options& options) {
  CatchQuitSignals();
  const std::unique_ptr<Game> game = StartOrTell(options);
  FrameLoop loop(game->GetWorld());

  loop.RunFrame();
  engine::LogInfo("{}", kStartedLine);
  while (!isSignalled && !game->GetWorld().IsQuitRequested()) loop.RunFrame();

  engine::LogInfo("Quitting");
  game->Quit([&] { loop.RunFrame(); });
}

}  // namespace app
