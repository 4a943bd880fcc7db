#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/game.h"
#include "engine/base/values/date_time.h"

namespace tools {

/// How a scripted run is set up.
struct Launch {
  app::Options options;
  std::filesystem::path outFolder;  ///< For screenshots.
  int seed = 1;
  engine::DateTime clock = *engine::DateTime::From(2026, 6, 1, 12);  ///< At the first frame.
  /// Whether the save's writes may outlast the frame that hands them over, as in play. Otherwise
  /// each frame waits for them, so that a script runs the same way every time.
  bool writesInBackground = false;
};

/// The real game without display or sound, in frames of 1/60 s that run as fast as they can. The
/// device clock moves with them.
class ScriptedGame {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit ScriptedGame(Launch wanted);

  const Launch& GetLaunch() const { return launch; }

  /// Runs one undrawn frame, unless the game has asked to quit, and then the hook, which may throw.
  void Step();
  /// Runs that many seconds of frames, and at least one.
  void Wait(double seconds);

  /// What runs after each frame that `Step` runs, in place of any before; frames of quitting run
  /// without it.
  void AfterEachStep(std::function<void()> hook) { afterStep = std::move(hook); }

  /// Moves the device clock on without any frame, as while the game is in the background.
  void Sleep(double seconds) { frames += std::llround(seconds / kFrameSeconds); }

  /// Whether the game has asked to quit, or, once it is closed, whether nothing holds the quit.
  bool HasQuit();
  /// Begins to end the game as closing its window does: the quit hooks run, and frames run on for
  /// as long as the game holds the quit.
  void Close();
  /// Ends the game as closing its window does. Nothing else may be called afterwards.
  void Quit();

 private:
  void RunFrame();

  Launch launch;
  std::int64_t frames = 0;
  bool isClosed = false;
  std::function<void()> afterStep;
  std::optional<app::Game> game;
};

}  // namespace tools
