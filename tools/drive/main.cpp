/*
 * The command line program that plays one script against the game. `main` gathers the options into
 * a `Launch`, and `Drive` fills in the folders left empty, runs the script in a `Journey` and
 * finishes it. When the script fails, a screenshot is tried before the error goes on.
 */
#include <climits>

#include "app/command_line.h"
#include "engine/base/error.h"
#include "engine/base/temporary_folder.h"
#include "engine/platform/files.h"
#include "tools/drive/journey.h"
#include "tools/drive/script.h"

namespace {

/// A picture of where the script got stuck says more than its message.
void TryToPictureFailure(drive::Journey& journey) {
  try {
    // After an unexpected log error this call throws that same error again, but only once the game
    // has taken the picture.
    journey.Call("screenshot", {{"failure"}});
  } catch (const engine::Error&) {
    // The game may be gone, and the first failure is the one to report.
  }
}

void Drive(const std::filesystem::path& script, tools::Launch launch) {
  // Declared before the journey, so that it is destroyed after it and the game never loses its
  // data folder while running.
  const engine::TemporaryFolder scratch;
  if (launch.options.dataFolder.empty()) launch.options.dataFolder = scratch.Path();
  if (launch.outFolder.empty()) {
    // With the program in build/bin, the script tests/shop.lua gets build/journeys/shop.
    launch.outFolder = engine::ProgramFolder().parent_path() / "journeys" / script.stem();
  }

  drive::Journey journey(std::move(launch), script.parent_path());
  try {
    drive::RunScript(script, journey);
  } catch (const engine::Error&) {
    // The journey, and the game in it, must still be alive here; the rethrow below destroys them.
    TryToPictureFailure(journey);
    throw;
  }
  // Reached only when the script succeeded. Its own failures take no picture.
  journey.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path script;
  tools::Launch launch;

  app::CommandLine commandLine("vireluna-drive",
                               "Plays the game from a script. Without --data-dir it starts from an "
                               "empty folder, which it removes again.");
  commandLine.Add("script", "SCRIPT.lua", "The journey to play",
                  [&](const std::string& text) { script = text; });
  launch.options.AddTo(commandLine);
  commandLine.Add(
      "--seed", "N", "Of the random numbers (default: 1)",
      [&](const std::string& text) { launch.seed = app::ReadNumber(text, 0, INT_MAX); });
  commandLine.Add("--clock", "ISO-TIME", "The device clock (default: " + launch.clock.ToIso() + ")",
                  [&](const std::string& text) { launch.clock = app::ReadTime(text); });
  commandLine.Add("--out", "DIR", "For screenshots (default: journeys/SCRIPT in the build folder)",
                  [&](const std::string& text) { launch.outFolder = text; });
  return commandLine.Run(argc, argv, [&] { Drive(script, launch); });
}
