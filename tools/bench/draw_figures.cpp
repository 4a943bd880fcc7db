#include <sys/resource.h>

#include "engine/render/renderer.h"
#include "game/core/settings/setting_manager.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

using engine::Renderer;

constexpr double kSettleSeconds = 3;  ///< For fades to end and particles to spread.
constexpr int kWarmUpFrames = 5;      ///< For shaders to compile and meshes to upload.
constexpr int kMeasuredFrames = 41;

/// The game, showing its busiest view: the clean yard at home, from where the player arrives.
class BusiestView {
 public:
  explicit BusiestView(int qualityLevel) {
    game.EnterLevel();
    game.Wait(kSettleSeconds);
    renderer.SetQualityLevel(qualityLevel);
    core::SettingManager::SetGrassQuality(qualityLevel);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) RunFrame();
  }

  double FrameMilliseconds() {
    return MedianMilliseconds(kMeasuredFrames, [this] { RunFrame(); });
  }
  int DrawCalls() const { return renderer.DrawCalls(); }

 private:
  void RunFrame() {
    game.Step();
    renderer.DrawFrame();
    renderer.Finish();
  }

  PreparedGame game{{.pollution = 0}};
  Renderer& renderer = engine::GetSystem<Renderer>();
};

double PeakMegabytes() {
  BusiestView(Renderer::kHighestQuality).FrameMilliseconds();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

const bool kIsAdded = AddFigures({
    {"draw_low_ms", [] { return BusiestView(0).FrameMilliseconds(); }},
    {"draw_high_ms", [] { return BusiestView(Renderer::kHighestQuality).FrameMilliseconds(); }},
    {"draw_calls", [] { return BusiestView(Renderer::kHighestQuality).DrawCalls(); }},
    {"peak_rss_mb", PeakMegabytes},
});

}  // namespace
}  // namespace bench
