/*
 * Works out how the sky and light look at a given time and pollution. PartAt finds the part of the
 * day for the hour, GetParts adds the part that follows and how far the change has gone, and
 * GetDayPropetries blends the light of the two. Textures are handed on in pairs with the
 * transition, not blended here.
 */
#include "game/world/sky/day_data.h"

#include "engine/base/fields/fields.h"

namespace world {
namespace {

constexpr int kHoursInDay = 24;
constexpr float kMinutesInHour = 60;
constexpr float kSecondsInDay = 86'400;

}  // namespace

ENGINE_REGISTER(DayData);

void DayData::Describe(engine::Fields<DayData>& fields) {
  fields.Optional("smoothTransitionMinutes", &DayData::smoothTransitionMinutes);
  fields.Required("partDatas", &DayData::partDatas);
}

void DayData::Validate(engine::Problems& problems) const {
  // PartAt joins the two bounds of the first part with "or", which would match every hour if the
  // start came before the end.
  if (partDatas.empty() || partDatas[0]->TimeStart() < partDatas[0]->TimeEnd()) {
    return problems.push_back("the first part of the day has to span midnight");
  }
  // The bounds of the parts are whole hours, so testing whole hours is enough to find a gap.
  for (int hour = 0; hour < kHoursInDay; ++hour) {
    if (PartAt(hour) < partDatas.size()) continue;
    problems.push_back(fmt::format("no part of the day covers the hour {}", hour));
  }
}

std::size_t DayData::PartAt(float hour) const {
  // For a first part from 22 to 5, hour 23 passes the first test and hour 3 the second.
  if (hour >= partDatas.at(0)->TimeStart() || hour < partDatas.at(0)->TimeEnd()) return 0;
  const auto covers = [&](const auto& part) {
    // The end is exclusive, so an hour shared by two neighbours belongs to the one that starts
    // there.
    return part->TimeStart() <= hour && hour < part->TimeEnd();
  };
  return std::ranges::find_if(partDatas, covers) - partDatas.begin();
}

std::array<engine::Ref<DayPartData>, 2> DayData::GetParts(const core::TimeGame& timeGame,
                                                          float& transition) const {
  const std::size_t index = PartAt(timeGame.Hours());
  // Throws std::out_of_range if no part covers the hour, as PartAt then gives the size of the
  // list.
  const auto current = partDatas.at(index);
  const auto next = partDatas[(index + 1) % partDatas.size()];
  const float minutesLeft = kMinutesInHour - timeGame.Minutes();
  const bool isTurning =
      timeGame.Hours() + 1 == next->TimeStart() && minutesLeft <= smoothTransitionMinutes;
  // With 30 minutes of transition and a next part that starts at 6, the value is 0 at 5:30 and 1 -
  // 15 / 30 = 0.5 at 5:45. At 6:00 the next part has become the current one.
  transition = isTurning ? 1 - minutesLeft / smoothTransitionMinutes : 0;
  return {current, isTurning ? next : current};
}

DayPropetries DayData::GetDayPropetries(const core::TimeGame& timeGame, float value) const {
  float transition = 0;
  const auto [current, next] = GetParts(timeGame, transition);
  // Outside a transition both parts are the same and the blend is 0, so this gives the current
  // light unchanged.
  DayPropetries look{DayLight::Lerp(current->GetLight(value), next->GetLight(value), transition)};
  look.Key = current->Key();
  look.ClearTexture = {current->GetClearTexture(), next->GetClearTexture()};
  look.DirtTexture = {current->GetDirtTexture(), next->GetDirtTexture()};
  look.DirectionLightAngle = GetSunByTime(timeGame);
  look.Transition = transition;
  return look;
}

float DayData::GetSunByTime(const core::TimeGame& timeGame) {
  // 6:00 is 21,600 seconds, which gives 21,600 / 86,400 * 360 = 90 degrees.
  return timeGame.TotalSeconds() / kSecondsInDay * 360;
}

}  // namespace world
