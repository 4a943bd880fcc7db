/*
 * Keeps two separate clocks on frame time, one for pollution steps and one for saving, and turns
 * minutes into amounts of ground, water and air pollution.
 */
#include "game/objects/dirt/pollution_timer.h"

#include "engine/scene/time.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/time/time_tick.h"

namespace objects {
namespace {

bool RunsOut(float& elapsed, float seconds) {
  elapsed += engine::DeltaTime();
  if (elapsed < seconds) return false;
  elapsed = 0;
  return true;
}

}  // namespace

PollutionTimer::Due PollutionTimer::Advance() {
  return {.step = RunsOut(timerPerSecond, 1), .save = RunsOut(timer, kSecondsPerMinute)};
}

float PollutionTimer::MinutesSince(engine::DateTime stamp) {
  // An unset stamp means that there is nothing to catch up on.
  if (stamp == engine::DateTime()) return 0;
  // Rounding down makes 7 of 7.9 minutes. A stamp that lies ahead gives a negative number, which
  // becomes 0.
  const double minutes = std::floor((core::TimeTick::Now() - stamp).TotalMinutes());
  return static_cast<float>(std::max(minutes, 0.0));
}

engine::Vector3 PollutionTimer::Amounts(const core::ObjectData& kind, float minutes) {
  const engine::Vector3 rates(kind.GroundPollutionPerMinute(), kind.WaterPollutionPerMinute(),
                              kind.AirPollutionPerMinute());
  return rates * minutes;
}

}  // namespace objects
