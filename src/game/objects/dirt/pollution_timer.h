#pragma once

#include "engine/base/values/date_time.h"
#include "engine/base/values/math.h"

namespace core {
class ObjectData;
}

namespace objects {

/// The pace of a thing that pollutes or cleans: a step each second, and a save each minute.
class PollutionTimer {
 public:
  static constexpr float kSecondsPerMinute = 60;

  struct Due {
    bool step = false;
    bool save = false;
  };

  /// Lets this frame's time pass.
  Due Advance();

  /// The whole minutes that have passed since `stamp`. None for "never", or a date still to come.
  static float MinutesSince(engine::DateTime stamp);
  /// What the kind adds or removes in that time: ground, water and air.
  static engine::Vector3 Amounts(const core::ObjectData& kind, float minutes);

 private:
  float timer = 0;           ///< Seconds towards the next save,
  float timerPerSecond = 0;  ///< and towards the next step.
};

}  // namespace objects
