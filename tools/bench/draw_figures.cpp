#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/window/input.h"
#include "engine/render/renderer.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/session/settings/setting_manager.h"
#include "tools/bench/crowds.h"
#include "tools/bench/figure.h"
#include "tools/bench/prepared_game.h"

namespace bench {
namespace {

using engine::Renderer;
using engine::Vector3;

constexpr int kLowestQuality = 0;
constexpr double kSettleSeconds = 3;  ///< For fades to end and particles to spread.
/// Two frames each way, a twelfth of a turn apart, for every shader to compile and every mesh to
/// upload that the turn will show.
constexpr int kWarmUpTurns = 12;
constexpr int kViewsInTurn = 6;
/// Enough for the 95th percentile to stand above the two or three slowest.
constexpr int kFramesInView = 40;
constexpr double kPercentile = 0.95;
constexpr Vector3 kArrival(7, 0, -21), kBehindBeds(-7, 0, -23), kGate(26, 0, -12),
    kSquare(-8, 0, 0);
/// In the Works' yard, between the road and the hall's gate, the gantry and the river in view.
constexpr Vector3 kWorksYard(-6, 0, -2);
/// In the Works' hall, near the gate, where the main hall and its machines are seen whole.
constexpr Vector3 kHallFloor(-4, 0, 6);

/// Where the most is to be seen. Clean land has far more on it than polluted.
std::vector<tools::SaveSketch> BusyPlaces() {
  const auto farmFrom = [](Vector3 place) -> tools::SaveSketch {
    return {.at = place, .pollution = 0, .objects = BuiltUpFarm()};
  };
  return {
      farmFrom(kArrival),
      farmFrom(kBehindBeds),
      farmFrom(kGate),
      {.location = "millbrook", .at = kSquare, .pollution = 0},
      {.location = "works_yard", .at = kWorksYard, .pollution = 0},
      {.location = "works_hall", .at = kHallFloor},
  };
}

/// Of the busiest view so far.
struct Cost {
  double milliseconds = 0;  ///< Its 95th percentile frame.
  int drawCalls = 0;
};

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values.at(rank);
}

/// The player walking in a circle, with the camera swinging once all the way round.
class Turn {
 public:
  /// With all that the settings screen can switch on at that level.
  Turn(const tools::SaveSketch& place, int qualityLevel) : game(place) {
    session::SettingManager::SetQuality(qualityLevel);
    session::SettingManager::SetGrassQuality(qualityLevel);
    game.EnterLevel();
    session::SettingManager::SetEnablePostEffect(true);
    game.Wait(kSettleSeconds);
    engine::GetInput().Push(engine::KeyInput{engine::Key::W});
    for (int step = 0; step < kWarmUpTurns; ++step) {
      yaw = 360.0f * static_cast<float>(step) / kWarmUpTurns;
      RunFrame();
      RunFrame();
    }
    yaw = 0;
  }

  void Measure(Cost& busiest) {
    for (int view = 0; view < kViewsInTurn; ++view) {
      std::vector<double> frames;
      for (int frame = 0; frame < kFramesInView; ++frame) {
        frames.push_back(Milliseconds([this] { RunFrame(); }));
        busiest.drawCalls = std::max(busiest.drawCalls, renderer.DrawCalls());
      }
      busiest.milliseconds = std::max(busiest.milliseconds, Percentile(frames, kPercentile));
    }
  }

 private:
  void RunFrame() {
    yaw += 360.0f / (kViewsInTurn * kFramesInView);
    core::EventBus::RaiseEvent<events::IPlayerControlsHandler>(
        [this](auto& controls) { controls.ChangeCameraRotation(engine::Euler(0, yaw, 0)); });
    game.Step();
    renderer.DrawFrame();
    renderer.Finish();
  }

  PreparedGame game;
  Renderer& renderer = engine::GetSystem<Renderer>();
  float yaw = 0;
};

Cost BusiestView(int qualityLevel) {
  Cost busiest;
  for (const tools::SaveSketch& place : BusyPlaces()) Turn(place, qualityLevel).Measure(busiest);
  return busiest;
}

/// With sound playing, as a player has it: a driver that plays into nothing.
double PeakMegabytes() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  BusiestView(Renderer::kHighestQuality);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

const bool kIsAdded = AddFigures({
    {"draw_low_ms", [] { return BusiestView(kLowestQuality).milliseconds; }},
    {"draw_high_ms", [] { return BusiestView(Renderer::kHighestQuality).milliseconds; }},
    {"draw_calls", [] { return BusiestView(Renderer::kHighestQuality).drawCalls; }},
    {"peak_rss_mb", PeakMegabytes},
});

}  // namespace
}  // namespace bench
