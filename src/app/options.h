#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/window.h"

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
};

/// "vireluna" in the XDG data folder.
std::filesystem::path PlayersDataFolder();

}  // namespace app
