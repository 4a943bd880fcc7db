// Starting and ending the game, and its log.

#include <optional>

#include "app/command_line.h"
#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "tools/drive/journey.h"
#include "tools/support/prepared_save.h"

namespace drive {
namespace {

using engine::Value;

engine::TimeSpan ReadTimeOfDay(const std::string& text) {
  const auto time = engine::DateTime::FromIso(fmt::format("2000-01-01T{}:00", text));
  if (!time) throw engine::Error("\"{}\" is no time of day, such as \"19:00\"", text);
  return time->TimeOfDay();
}

/// `save` is a table, or names a file beside the script.
void WriteSave(Journey& journey, const Value& save) {
  engine::WriteFileAtomically(
      tools::GuestSaveFile(journey.NextLaunch().options.dataFolder),
      save.IsString() ? engine::ReadFile(journey.ScriptFolder() / save.AsString()) : save.ToJson());
}

/// As on a new install: every file of the data folder goes, before a save may be written there.
void EmptyFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::remove_all(entry.path());
  }
}

/// As the settings screen stores it, for the picture and the grass alike.
void StoreQuality(const std::filesystem::path& dataFolder, int level) {
  const std::filesystem::path file = dataFolder / "preferences.json";
  const std::optional<std::string> text = engine::ReadFileIfPresent(file);
  Value preferences = text ? Value::Parse(*text) : Value::Members{};
  for (const std::string_view key : {"Quality", "GrassQuality"}) {
    preferences.Set(key, Value::Members{{"int", Value(level)}});
  }
  engine::WriteFileAtomically(file, preferences.ToJson());
}

/// Takes { after = seconds that pass first, fresh = true for an empty data folder and no server of
/// the journey's, save = the guest's, time_of_day = "19:00",
/// cheats = true, size = "720x1280", quality = 2 }. All but the first two hold for the later starts
/// too; the quality, for the picture and the grass, is stored as the player's choice.
Value Start(Journey& journey, const Arguments& arguments) {
  const Value settings = arguments[0].IsNull() ? Value::Members{} : arguments[0];
  tools::Launch& launch = journey.NextLaunch();
  std::optional<int> quality;
  if (const Value* fresh = settings.Find("fresh"); fresh && fresh->AsBool()) {
    // The journey's server keeps its accounts there too: the game starts as the journey did.
    journey.Server().Stop();
    launch.options.server.clear();
    EmptyFolder(launch.options.dataFolder);
  }
  for (const auto& [name, value] : settings.AsRecord()) {
    if (name == "after") {
      launch.clock = launch.clock.AddSeconds(value.AsNumber());
    } else if (name == "fresh") {
      continue;  // Before all else.
    } else if (name == "save") {
      WriteSave(journey, value);
    } else if (name == "time_of_day") {
      launch.options.timeOfDay = ReadTimeOfDay(value.AsString());
    } else if (name == "cheats") {
      launch.options.useCheatHUD = value.AsBool();
    } else if (name == "size") {
      launch.options.window.size = app::ReadSize(value.AsString());
    } else if (name == "quality") {
      quality = static_cast<int>(value.AsNumber());
    } else {
      throw engine::Error("there is no setting \"{}\"", name);
    }
  }
  if (quality) StoreQuality(launch.options.dataFolder, *quality);
  journey.StartGame();
  return {};
}

Value Quit(Journey& journey, const Arguments&) {
  journey.QuitGame();
  return {};
}

Value Restart(Journey& journey, const Arguments& arguments) {
  journey.QuitGame();
  return Start(journey, arguments);
}

/// Prints its argument, if it has one, and gives the game's log so far.
Value Log(Journey& journey, const Arguments& arguments) {
  const Value note = arguments[0];
  if (!note.IsNull()) engine::LogInfo("{}", note.IsString() ? note.AsString() : note.ToJson());
  return journey.Log();
}

Value ExpectError(Journey& journey, const Arguments& arguments) {
  journey.ExpectError(arguments.Text(0));
  return {};
}

Value DataFolder(Journey& journey, const Arguments&) {
  return journey.NextLaunch().options.dataFolder.string();
}

Value Seed(Journey& journey, const Arguments&) { return journey.NextLaunch().seed; }

/// The device clock, also while the game does not run.
Value Clock(Journey& journey, const Arguments&) { return journey.Clock().ToIso(); }

const bool kIsAdded = AddScriptVerbs({
    {"start", Start},
    {"quit", Quit},
    {"restart", Restart},
    {"log", Log},
    {"expect_error", ExpectError},
    {"data_folder", DataFolder},
    {"seed", Seed},
    {"clock", Clock},
});

}  // namespace
}  // namespace drive
