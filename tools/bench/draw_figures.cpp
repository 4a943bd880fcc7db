#include "engine/base/temporary_folder.h"
#include "engine/render/renderer.h"
#include "tools/bench/figure.h"
#include "tools/support/scripted_game.h"

namespace bench {
namespace {

using engine::Renderer;

constexpr double kSettleSeconds = 3;  ///< For fades to end and particles to spread.
constexpr int kWarmUpFrames = 5;      ///< For shaders to compile and meshes to upload.
constexpr int kMeasuredFrames = 41;

/// The game, showing its busiest view.
class BusiestView {
 public:
  explicit BusiestView(int qualityLevel) {
    game.Wait(kSettleSeconds);
    renderer.SetQualityLevel(qualityLevel);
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

  engine::TemporaryFolder data;
  tools::ScriptedGame game{{.options = {.dataFolder = data.Path()}}};
  Renderer& renderer = engine::GetSystem<Renderer>();
};

const bool kIsAdded = AddFigures({
    {"draw_low_ms", [] { return BusiestView(0).FrameMilliseconds(); }},
    {"draw_high_ms", [] { return BusiestView(Renderer::kHighestQuality).FrameMilliseconds(); }},
    {"draw_calls", [] { return BusiestView(Renderer::kHighestQuality).DrawCalls(); }},
});

}  // namespace
}  // namespace bench
