#include "app/frame_loop.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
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

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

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
  const int frameCap = engine::GetSystem<engine::Application>().FrameCap();
  WaitForTurn(window.IsMinimised() ? kMinimisedFrameCap : frameCap);
  const Clock::time_point lastStart = std::exchange(frameStart, Clock::now());
  window.PollEvents();
  world.Step(std::chrono::duration<double>(frameStart - lastStart).count());
  if (window.IsMinimised()) return;
  auto& renderer = engine::GetSystem<engine::Renderer>();
  renderer.DrawFrame();
  window.Present();
  // The time spent making the frame, without the wait for its turn.
  const double milliseconds = Milliseconds(Clock::now() - frameStart);
  renderer.NoteFrameTime(milliseconds, frameCap > 0 ? 1000.0 / frameCap : 0);
  if (isLoggingFrames) LogFrames();
}

/// Once a second, the mean time from one frame shown to the next.
void FrameLoop::LogFrames() {
  ++framesLogged;
  const double sinceLog = Milliseconds(frameStart - lastLog);
  if (sinceLog < 1000) return;
  engine::LogInfo("Frame time: {:.1f} ms, {} frames, world at {:.0f}%", sinceLog / framesLogged,
                  framesLogged, 100 * engine::GetSystem<engine::Renderer>().SceneScale());
  lastLog = frameStart;
  framesLogged = 0;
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
