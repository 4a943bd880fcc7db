/*
 * Runs a time of day and a calendar on floats, so that parts of a second or a day add up from call
 * to call. Each step changes the smallest field, then passes the excess upward, field by field.
 * Winding back mirrors instead of subtracting, so an `InverseTick` does not undo a `Tick`.
 */
#include "game/core/time/time_game.h"

#include "engine/base/fields/fields.h"

namespace core {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kMinutesPerHour = 60;
constexpr float kHoursPerDay = 24;
constexpr std::array kDaysOfMonths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMonthsPerYear = kDaysOfMonths.size();

// The calendar is only wound back as a blur of numbers, which wrap at these.
constexpr float kRewoundDays = 60;
constexpr float kRewoundMonths = 11;

/// Moves every whole `limit` out of `field` into the next larger one.
void Carry(float& field, float limit, float& larger) {
  if (field < limit) return;
  // With a limit of 60, 125 adds 2 to the larger field and leaves 5.
  const float whole = std::trunc(field / limit);
  larger += whole;
  field -= limit * whole;
}

/// Mirrors a negative `field` at zero, at the price of one from the next larger one.
void Borrow(float& field, float limit, float& larger) {
  if (field >= 0) return;
  // Takes one however far below zero the field is: with a limit of 60, both -5 and -125 become 5.
  larger -= 1;
  field = std::abs(std::fmod(field, limit));
}

}  // namespace

void TimeGame::Describe(engine::Fields<TimeGame>& fields) {
  fields.Optional("hour", &TimeGame::hour);
  fields.Optional("minute", &TimeGame::minute);
  fields.Optional("second", &TimeGame::second);
}

TimeGame::TimeGame(int hour, int minute, int second) : hour(hour), minute(minute), second(second) {}

float TimeGame::TotalSeconds() const {
  return second + minute * kSecondsPerMinute + hour * kMinutesPerHour * kSecondsPerMinute;
}

void TimeGame::Tick(float time) {
  second += time;
  // Seconds go first, since their carry can fill up the minutes.
  Carry(second, kSecondsPerMinute, minute);
  Carry(minute, kMinutesPerHour, hour);
  if (hour >= kHoursPerDay) hour = 0;
}

void TimeGame::InverseTick(float time) {
  second -= time;
  Borrow(second, kSecondsPerMinute, minute);
  Borrow(minute, kMinutesPerHour, hour);
}

std::string TimeGame::ToString() const {
  return fmt::format("{:02}:{:02}:{:02}", std::lround(hour), std::lround(minute),
                     std::lround(second));
}

void GlobalLongTimeGame::Describe(engine::Fields<GlobalLongTimeGame>& fields) {
  fields.Optional("year", &GlobalLongTimeGame::year);
  fields.Optional("month", &GlobalLongTimeGame::month);
  fields.Optional("day", &GlobalLongTimeGame::day);
}

int GlobalLongTimeGame::GetCountDayOnMonth(float month) {
  // The month may be negative after winding back. The clamp below keeps the index inside the
  // table: -1 gives 0, which is read as January.
  const int number = engine::ToInt(std::abs(month + 1));
  return kDaysOfMonths[engine::Clamp(number, 1, kMonthsPerYear) - 1];
}

void GlobalLongTimeGame::Tick(float time) {
  day += time;
  // The last day lasts until the next number begins: in January the limit is 32, so 31.5 still
  // belongs to it.
  Carry(day, GetCountDayOnMonth(month) + 1, month);
  Carry(month, kMonthsPerYear, year);
}

void GlobalLongTimeGame::InverseTick(float time) {
  day -= time;
  // Day 2 less 5 days is -3, which becomes 3 and takes a month. From month 0 that gives -1, which
  // becomes 1 and takes a year.
  Borrow(day, kRewoundDays, month);
  Borrow(month, kRewoundMonths, year);
}

std::string GlobalLongTimeGame::ToString() const {
  return fmt::format("{}/{}/{}", engine::ToInt(year), engine::ToInt(month + 1), engine::ToInt(day));
}

}  // namespace core
