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

/// The real program, on its first launch.
double TimeOneStart() {
  const engine::TemporaryFolder data;
  std::optional<tools::ChildProcess> game;
  return Milliseconds([&] {
    game.emplace(engine::ProgramFolder() / "vireluna",
                 std::vector<std::string>{"--data-dir", data.Path()},
                 std::map<std::string, std::string>{{"SDL_VIDEODRIVER", "offscreen"},
                                                    {"SDL_AUDIODRIVER", "dummy"}});
    std::string lastLine;
    while (const auto line = game->GetChannel().ReadLine()) {
      if (line->ends_with(app::kStartedLine)) return;
      if (line->find(" error: ") != line->npos) engine::LogError("{}", *line);
      lastLine = *line;
    }
    throw engine::Error("the game did not start: {}", lastLine);
  });
}

const bool kIsAdded = AddFigures({{"start_ms", [] { return Median(kStarts, TimeOneStart); }}});

}  // namespace
}  // namespace bench
