#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/values/date_time.h"
#include "engine/platform/window/window.h"

namespace app {

class CommandLine;

/// How the game is to be started.
struct Options {
  /// Adds the options that a player can give. They are read into this record.
  void AddTo(CommandLine& commandLine);

  std::filesystem::path dataFolder;  ///< Empty for the player's own.
  std::string server;                ///< Without a closing '/'. Empty for the built-in backend.
  engine::WindowOptions window{.title = "Vireluna"};
  bool hasSound = true;
  bool useCheatHUD = false;  ///< Shows the HUD's button of the cheat menu.
  /// In the game, when the built-in backend starts. Absent for the usual one.
  std::optional<engine::TimeSpan> timeOfDay;
  /// Provides the systems that would reach the player's desktop. Empty for the real ones.
  std::function<void()> provideDesktop;
};

/// "vireluna" in the XDG data folder.
std::filesystem::path PlayersDataFolder();

}  // namespace app
