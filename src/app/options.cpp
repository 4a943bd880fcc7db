/*
 * Declares the player's options and finds the default data folder. The readers write straight into
 * the `Options` record, so an option that is not given keeps its default, and the record must stay
 * in place until the command line has run.
 */
#include "app/options.h"

#include <cstdlib>

#include "app/command_line.h"
#include "engine/base/error.h"

namespace app {
namespace {

std::string ReadServer(std::string text) {
  while (text.ends_with('/')) text.pop_back();
  if (!text.starts_with("https://") && !text.starts_with("http://")) {
    throw engine::Error("\"{}\" is not an address such as http://127.0.0.1:8080", text);
  }
  return text;
}

// An unset variable gives an empty path, like one set to nothing.
std::filesystem::path FolderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

void Options::AddTo(CommandLine& commandLine) {
  commandLine.Add("--data-dir", "DIR", "Where the save and the settings are kept",
                  [this](const std::string& text) { dataFolder = text; });
  commandLine.Add("--server", "URL", "A game server to use instead of the built-in one",
                  [this](const std::string& text) { server = ReadServer(text); });
  commandLine.Add("--size", "WxH", "The window's size in pixels (default: 1280x720)",
                  [this](const std::string& text) { window.size = ReadSize(text); });
  commandLine.AddFlag("--fullscreen", "Fill the screen", window.isFullscreen);
  commandLine.AddFlag("--cheats", "Show the button of the developers' cheat menu on the HUD",
                      useCheatHUD);
}

std::filesystem::path PlayersDataFolder() {
  // A relative path is passed over, and so is an empty one, which is not absolute either.
  if (const auto data = FolderNamedBy("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "vireluna";
  }
  const auto home = FolderNamedBy("HOME");
  if (home.empty()) throw engine::Error("there is no home folder; name one with --data-dir");
  return home / ".local/share/vireluna";
}

}  // namespace app
