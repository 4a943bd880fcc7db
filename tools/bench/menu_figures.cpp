#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "game/session/settings/setting_manager.h"
#include "game/ui/screens/start/main_menu.h"
#include "tools/bench/crowds.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"
#include "tools/support/child_process.h"
#include "tools/support/prepared_save.h"

namespace bench {
namespace {

constexpr int kStarts = 3;
constexpr int kPlayedObjects = 5000;
constexpr int kWarmUpFrames = 30;  ///< For shaders to compile and the menu's fades to end.
constexpr int kMenuFrames = 240;
constexpr double kPercentile = 0.95;

/// A farm that has been played for long, and the other places as the player has left them.
tools::SaveSketch PlayedGame() {
  return {.objects = ManyObjects(kPlayedObjects),
          .places = {{.location = "millbrook", .pollution = 0},
                     {.location = "works_yard", .pollution = 0},
                     {.location = "works_hall", .pollution = 0}}};
}

/// The data folder of a player who has played that game, with the privacy policy accepted.
void PrepareDataFolder(const std::filesystem::path& folder, const std::string& save) {
  engine::WriteFileAtomically(tools::GuestSaveFile(folder), save);
  engine::WriteFileAtomically(folder / "preferences.json", R"({"PrivacyPolice":{"int":1}})");
}

/// The real program, from its launch until a tap on the main menu's start button would start the
/// game, the save loaded. The GL driver's cache of compiled shaders is kept in `shaders`, as the
/// game keeps it in its data folder.
double TimeOneStart(const std::string& save, const std::filesystem::path& shaders) {
  const engine::TemporaryFolder data;
  PrepareDataFolder(data.Path(), save);
  std::optional<tools::ChildProcess> game;
  return Milliseconds([&] {
    game.emplace(engine::ProgramFolder() / "vireluna",
                 std::vector<std::string>{"--data-dir", data.Path()},
                 std::map<std::string, std::string>{{"SDL_VIDEODRIVER", "offscreen"},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"MESA_SHADER_CACHE_DIR", shaders}});
    std::string lastLine;
    while (const auto line = game->GetChannel().ReadLine()) {
      if (line->ends_with(ui::kMenuReadyLine)) return;
      if (line->find(" error: ") != line->npos) engine::LogError("{}", *line);
      lastLine = *line;
    }
    throw engine::Error("the main menu did not come: {}", lastLine);
  });
}

double TimeMenu() {
  const std::string save = tools::PrepareSave(PlayedGame(), engine::DeviceNow());
  const engine::TemporaryFolder shaders;
  TimeOneStart(save, shaders.Path());  // Fills the cache.
  return Median(kStarts, [&] { return TimeOneStart(save, shaders.Path()); });
}

/// The 95th percentile of the main menu's drawn frames, at the highest quality, over that save.
double MeasureMenuFrame() {
  PreparedGame game(PlayedGame());
  session::SettingManager::SetQuality(engine::Renderer::kHighestQuality);
  session::SettingManager::SetGrassQuality(engine::Renderer::kHighestQuality);
  engine::Renderer& renderer = engine::GetSystem<engine::Renderer>();
  const auto runFrame = [&] {
    game.Step();
    renderer.DrawFrame();
    renderer.Finish();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();
  std::vector<double> frames(kMenuFrames);
  std::ranges::generate(frames, [&] { return Milliseconds(runFrame); });
  std::ranges::sort(frames);
  return frames[static_cast<std::size_t>(kPercentile * (kMenuFrames - 1))];
}

const bool kIsAdded = AddFigures({{"menu_ms", TimeMenu}, {"menu_frame_ms", MeasureMenuFrame}});

}  // namespace
}  // namespace bench
