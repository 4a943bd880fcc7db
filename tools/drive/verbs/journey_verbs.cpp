// Starting and ending the game, and its log.

#include "engine/base/error.h"
#include "tools/drive/journey.h"

namespace drive {
namespace {

using engine::Value;

/// Takes { after = seconds that pass first }.
Value Start(Journey& journey, const Arguments& arguments) {
  const Value settings = arguments[0].IsNull() ? Value::Members{} : arguments[0];
  tools::Launch& launch = journey.NextLaunch();
  for (const auto& [name, value] : settings.AsRecord()) {
    if (name != "after") throw engine::Error("there is no setting \"{}\"", name);
    launch.clock = launch.clock.AddSeconds(value.AsNumber());
  }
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

const bool kIsAdded = AddScriptVerbs({
    {"start", Start},
    {"quit", Quit},
    {"restart", Restart},
    {"log", Log},
    {"expect_error", ExpectError},
    {"data_folder", DataFolder},
});

}  // namespace
}  // namespace drive
