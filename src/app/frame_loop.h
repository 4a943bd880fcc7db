#pragma once

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "app/options.h"
#include "engine/scene/world.h"

namespace app {

/// Logged once the player sees the first picture.
inline constexpr std::string_view kStartedLine = "The first frame is drawn";

/// Steps and draws a world by the real clock, no faster than the application's frame cap. In a
/// minimised window it goes on slowly, and draws nothing.
class FrameLoop {
 public:
  explicit FrameLoop(engine::World& world) : world(world) {}

  void RunFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void WaitForTurn(int framesPerSecond);
  void LogFrames();

  engine::World& world;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point nextTurn = frameStart;
  /// Set by the environment's VIRELUNA_LOG_FRAMES, to measure the game from outside.
  bool isLoggingFrames = std::getenv("VIRELUNA_LOG_FRAMES") != nullptr;
  Clock::time_point lastLog = frameStart;
  int framesLogged = 0;
};

/// Runs the game in real time, until it quits, its window closes, or SIGTERM or SIGINT comes.
void PlayInRealTime(const Options& options);

}  // namespace app
