#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, to the microsecond. It stops at some 30,000 years either way.
class TimeSpan {
 public:
  TimeSpan() = default;
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }

  /// The parts as a clock shows them; all are negative for a negative span.
  int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
  int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
  int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
  int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(microseconds + other.microseconds); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(microseconds - other.microseconds); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  friend class DateTime;
  explicit TimeSpan(std::int64_t microseconds);
  std::int64_t WholeSeconds() const { return microseconds / 1'000'000; }

  std::int64_t microseconds = 0;
};

/// A date and time without a zone, from year 1 to 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  /// The first moment of year 1.
  DateTime() = default;

  /// Nothing when there is no such date or time.
  static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);

  /// Reads "2026-12-26T13:00:00". A fraction of a second may follow, and then "Z" or an offset such
  /// as "+03:00", which is taken off.
  static std::optional<DateTime> FromIso(std::string_view text);

  /// "2026-12-26T13:00:00".
  std::string ToIso() const;

  int Year() const;
  int Month() const;  ///< 1 to 12.
  int Day() const;    ///< 1 to 31.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const;
  DateTime Date() const { return *this - TimeOfDay(); }  ///< The midnight that began this day.

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime operator+(TimeSpan span) const { return DateTime(microseconds + span.microseconds); }
  DateTime operator-(TimeSpan span) const { return DateTime(microseconds - span.microseconds); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(microseconds - other.microseconds); }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t microseconds);

  std::int64_t microseconds = 0;  ///< Since the first moment of year 1.
};

/// What the device's clock says, in UTC. Safe on any thread.
DateTime DeviceNow();

/// Stops the device clock at `time`, until it is set again. Nothing gives the real clock back.
void SetDeviceClock(std::optional<DateTime> time);

}  // namespace engine
