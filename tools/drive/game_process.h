#pragma once

#include <functional>
#include <string>

#include "engine/base/log.h"
#include "engine/base/values/date_time.h"
#include "tools/drive/verb.h"
#include "tools/support/child_process.h"
#include "tools/support/scripted_game.h"

namespace drive {

/// One run of the game in a process of its own, so that nothing but files outlives it.
/// Each method throws when the game refuses, crashes, or is faulted by a sanitizer.
class GameProcess {
 public:
  /// Returns once the first scene runs. `hearLog` gets the game's log, after each call.
  GameProcess(const tools::Launch& launch, engine::LogListener::Callback hearLog);

  /// Runs one of the `GameVerbs`.
  engine::Value Call(const std::string& verb, const Arguments& arguments);
  void Quit();
  /// Ends the game's process at once, as a crash or a power cut would: nothing runs on the way out.
  void Kill();

  /// The game's device clock.
  engine::DateTime Clock() const { return start.AddSeconds(seconds); }

 private:
  engine::Value AwaitReply();

  engine::LogListener::Callback hearLog;
  engine::DateTime start;
  double seconds = 0;  ///< Since the start.
  tools::ChildProcess process;
};

}  // namespace drive
