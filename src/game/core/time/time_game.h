#pragma once

#include <string>

#include "engine/base/fields/fields_fwd.h"

namespace core {

/// A time of day in the game's world.
class TimeGame {
 public:
  static void Describe(engine::Fields<TimeGame>& fields);

  TimeGame() = default;
  TimeGame(int hour, int minute, int second);

  float Hours() const { return hour; }
  float Minutes() const { return minute; }
  float Seconds() const { return second; }
  float TotalSeconds() const;  ///< Since midnight.

  /// Moves on by `time` seconds. The hour after 23 is 0.
  void Tick(float time);

  /// Winds back, for show: a field that runs out is mirrored at zero and takes one off the next, so
  /// the hours fly by. The hour may become negative.
  void InverseTick(float time);

  std::string ToString() const;  ///< "13:05:09".

 private:
  float hour = 0;
  float minute = 0;
  float second = 0;
};

/// The calendar that the time-shift screen spins through.
class GlobalLongTimeGame {
 public:
  static void Describe(engine::Fields<GlobalLongTimeGame>& fields);

  /// The length of a month, counted from 0, in a year without a leap day.
  static int GetCountDayOnMonth(float month);

  float Year() const { return year; }
  float Month() const { return month; }  ///< From 0.
  float Day() const { return day; }

  /// Moves on by `time` days.
  void Tick(float time);
  /// Winds back by `time` days, in the manner of `TimeGame::InverseTick`.
  void InverseTick(float time);

  std::string ToString() const;  ///< "2/12/3": year, month from 1, day.

 private:
  float year = 0;
  float month = 0;
  float day = 0;
};

}  // namespace core
