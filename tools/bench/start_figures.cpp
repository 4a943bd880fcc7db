#include "app/frame_loop.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/platform/files.h"
#include "tools/bench/figure.h"
#include "tools/support/child_process.h"

namespace bench {
namespace {

constexpr int kStarts = 3;

/// The real program, on its first launch, with the GL driver's cache of compiled shaders in
/// `shaders`. The game keeps that cache in its data folder, where it is warm from the second launch
/// on, and so the bench keeps one of its own for all starts.
double TimeOneStart(const std::filesystem::path& shaders) {
  const engine::TemporaryFolder data;
  std::optional<tools::ChildProcess> game;
  return Milliseconds([&] {
    game.emplace(engine::ProgramFolder() / "vireluna",
                 std::vector<std::string>{"--data-dir", data.Path()},
                 std::map<std::string, std::string>{{"SDL_VIDEODRIVER", "offscreen"},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"MESA_SHADER_CACHE_DIR", shaders}});
    std::string lastLine;
    while (const auto line = game->GetChannel().ReadLine()) {
      if (line->ends_with(app::kStartedLine)) return;
      if (line->find(" error: ") != line->npos) engine::LogError("{}", *line);
      lastLine = *line;
    }
    throw engine::Error("the game did not start: {}", lastLine);
  });
}

double TimeStarts() {
  const engine::TemporaryFolder shaders;
  TimeOneStart(shaders.Path());  // Fills the cache.
  return Median(kStarts, [&] { return TimeOneStart(shaders.Path()); });
}

const bool kIsAdded = AddFigures({{"start_ms", TimeStarts}});

}  // namespace
}  // namespace bench
