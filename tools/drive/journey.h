#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/drive/game_process.h"
#include "tools/drive/server_process.h"

namespace drive {

/// What lasts through a script, from one run of the game to the next: the clock and the log.
class Journey {
 public:
  Journey(tools::Launch launch, std::filesystem::path scriptFolder)
      : next(std::move(launch)), scriptFolder(std::move(scriptFolder)) {}

  const std::filesystem::path& ScriptFolder() const { return scriptFolder; }

  /// How the game is started the next time.
  tools::Launch& NextLaunch() { return next; }

  ServerProcess& Server() { return server; }
  /// The device clock, whether the game runs or not.
  engine::DateTime Clock() const { return game ? game->Clock() : next.clock; }

  void StartGame();
  void QuitGame();
  /// Ends the game's process at once. What it has not written yet is lost, and so is its last log.
  void KillGame();

  /// Runs one of the `GameVerbs`. Throws when it fails, or the game logs an unexpected error.
  engine::Value Call(const std::string& verb, const Arguments& arguments);

  /// From now on, error lines that contain `text` do not fail the journey. One has to come.
  void ExpectError(const std::string& text) { expectedErrors[text] = false; }

  /// From now on, in this run and the next, the journey fails when the player has nothing to do for
  /// longer than that many seconds; 0 for never.
  void ExpectBusy(double seconds);

  /// All that the game has logged, a line each.
  const std::string& Log() const { return log; }

  /// Quits the game if it runs. Throws when an expected error has not come.
  void Finish();

 private:
  /// Once the game has ended, one way or another.
  void Forget();
  void Hear(engine::LogLevel level, std::string_view text);
  void ThrowUnexpectedError() const;

  tools::Launch next;
  std::filesystem::path scriptFolder;
  ServerProcess server;
  std::optional<GameProcess> game;
  std::string log;
  double busySeconds = 0;
  std::map<std::string, bool> expectedErrors;  ///< And whether each has come.
  std::optional<std::string> unexpectedError;  ///< The first.
};

}  // namespace drive
