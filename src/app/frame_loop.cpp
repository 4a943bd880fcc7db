#include "app/frame_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinimisedFrameCap = 20;

std::atomic<bool> isSignalled = false;

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { isSignalled = true; };
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

class FrameLoop {
 public:
  explicit FrameLoop(engine::World& world) : world(world) {}

  void RunFrame() {
    WaitForTurn();
    const Clock::time_point lastStart = std::exchange(frameStart, Clock::now());
    window.PollEvents();
    world.Step(std::chrono::duration<double>(frameStart - lastStart).count());
    if (window.IsMinimised()) return;
    engine::GetSystem<engine::Renderer>().DrawFrame();
    window.Present();
  }

 private:
  void WaitForTurn() {
    std::this_thread::sleep_until(nextTurn);
    const int cap = window.IsMinimised() ? kMinimisedFrameCap
                                         : engine::GetSystem<engine::Application>().FrameCap();
    if (cap <= 0) return;
    // Counted from the last turn, so that oversleeping does not add up, but never catching up.
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / cap;
    nextTurn = std::max(nextTurn + period, Clock::now());
  }

  engine::World& world;
  engine::Window& window = engine::GetSystem<engine::Window>();
  Clock::time_point frameStart = Clock::now();
  Clock::time_point nextTurn = frameStart;
};

}  // namespace

void PlayInRealTime(const Options& options) {
  CatchQuitSignals();
  Game game(options);
  FrameLoop loop(game.GetWorld());

  loop.RunFrame();
  engine::LogInfo("{}", kStartedLine);
  while (!isSignalled && !game.GetWorld().IsQuitRequested()) loop.RunFrame();

  engine::LogInfo("Quitting");
  game.Quit([&] { loop.RunFrame(); });
}

}  // namespace app
