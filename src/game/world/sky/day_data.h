#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/time/time_game.h"
#include "game/world/sky/day_part_data.h"

namespace world {

/// The look of one moment. Each pair is of the current part of the day, and of the one that it is
/// turning into.
struct DayPropetries : DayLight {
  std::string Key;  ///< Of the current part.
  std::array<engine::Ref<engine::Texture>, 2> ClearTexture;
  std::array<engine::Ref<engine::Texture>, 2> DirtTexture;
  float DirectionLightAngle = 0;
  float Transition = 0;  ///< How far it has turned, from 0 to 1.
};

/// The parts of the day in their order. They cover 24 hours, and the first spans midnight.
class DayData : public engine::Asset {
 public:
  static void Describe(engine::Fields<DayData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// `value` is the pollution, from 0 to 1.
  DayPropetries GetDayPropetries(const core::TimeGame& timeGame, float value) const;

  /// The current part, and the next one if that is about to begin, or else the current one again.
  std::array<engine::Ref<DayPartData>, 2> GetParts(const core::TimeGame& timeGame,
                                                   float& transition) const;

  /// Degrees since midnight, of 360 in a day.
  static float GetSunByTime(const core::TimeGame& timeGame);

 private:
  /// The index of the part that an hour belongs to; past the last if there is none.
  std::size_t PartAt(float hour) const;

  float smoothTransitionMinutes = 30;  ///< How long before its start a part begins to show.
  std::vector<engine::Ref<DayPartData>> partDatas;
};

}  // namespace world
