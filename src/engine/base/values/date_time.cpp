/*
 * Keeps dates and spans as counts of microseconds and converts them to and from calendar parts and
 * ISO text. The private constructors clamp the counts, so arithmetic stops at the ends of the
 * range instead of leaving it. Calendar parts are worked out from the count on demand. The device
 * clock is either the system's or a fixed time held in two atomics.
 */
#include "engine/base/values/date_time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1'000'000;
constexpr std::int64_t kDay = 86400 * kSecond;
// Two spans of this size add up to 2e18, well inside the 9.2e18 of a 64-bit integer, so sums
// cannot overflow before the constructor clamps them.
constexpr std::int64_t kLongestSpan = 1'000'000'000'000'000'000;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
// The last microsecond of 9999-12-31, since the day after it is excluded.
constexpr std::int64_t kLastMoment = (kDayAfterLast - kFirstDay).count() * kDay - 1;

std::atomic<bool> isDeviceClockSet = false;
std::atomic<DateTime> deviceClock;

chrono::year_month_day CalendarDay(std::int64_t microseconds) {
  // The division rounds down to a whole day only because a `DateTime` count is never negative.
  return kFirstDay + chrono::days(microseconds / kDay);
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// Whether `text` has the form of `pattern`, in which '0' stands for any digit.
bool HasForm(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern, [](char character, char wanted) {
    return wanted == '0' ? IsDigit(character) : character == wanted;
  });
}

// The characters must already be known to be digits, which `HasForm` checks for the callers.
int NumberAt(std::string_view text, size_t start, size_t digits) {
  int number = 0;
  for (const char digit : text.substr(start, digits)) number = number * 10 + (digit - '0');
  return number;
}

/// Takes a leading ".123" off `text`.
double TakeFraction(std::string_view& text) {
  // A dot without a digit after it stays in `text`, where `ZoneOffset` then refuses it.
  if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1])) return 0;
  text.remove_prefix(1);
  double fraction = 0;
  // ".25" adds 2 * 0.1 and 5 * 0.01.
  for (double place = 0.1; !text.empty() && IsDigit(text[0]); place /= 10) {
    fraction += (text[0] - '0') * place;
    text.remove_prefix(1);
  }
  return fraction;
}

std::optional<TimeSpan> ZoneOffset(std::string_view text) {
  if (text.empty() || text == "Z") return TimeSpan();
  if (!HasForm(text, "+00:00") && !HasForm(text, "-00:00")) return std::nullopt;
  // "-03:30" gives 3 * 60 + 30 = 210 minutes, negated as a whole so that the minutes take the sign
  // too.
  const int minutes = NumberAt(text, 1, 2) * 60 + NumberAt(text, 4, 2);
  return TimeSpan::FromMinutes(text[0] == '-' ? -minutes : minutes);
}

}  // namespace

TimeSpan::TimeSpan(std::int64_t microseconds)
    : microseconds(std::clamp(microseconds, -kLongestSpan, kLongestSpan)) {}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  // Clamped while still a double, because `llround` has no defined result for a value beyond 64
  // bits.
  return TimeSpan(std::llround(std::clamp<double>(seconds * kSecond, -kLongestSpan, kLongestSpan)));
}

DateTime::DateTime(std::int64_t microseconds)
    : microseconds(std::clamp<std::int64_t>(microseconds, 0, kLastMoment)) {}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute,
                                       int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // Ranges are checked on the plain integers first, as chrono's month and day types need not
  // preserve large or negative values.
  if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that the month lacks, such as 30 February, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;

  const std::int64_t days = (chrono::sys_days(date) - kFirstDay).count();
  // 0001-01-02T00:00:01 is one day and one second: 86,400,000,000 + 1,000,000.
  return DateTime(days * kDay + ((hour * 60 + minute) * 60 + second) * kSecond);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00T00:00:00";
  // Text that is too short fails here as well, so the fixed positions below exist and the prefix
  // can be removed.
  if (!HasForm(text.substr(0, kForm.size()), kForm)) return std::nullopt;
  const auto time = From(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                         NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2));

  text.remove_prefix(kForm.size());
  const double fraction = TakeFraction(text);
  const std::optional<TimeSpan> offset = ZoneOffset(text);
  if (!time || !offset) return std::nullopt;
  // Local time minus its offset is UTC: 13:00:00+03:00 becomes 10:00:00, and the date may change
  // with it.
  return time->AddSeconds(fraction) - *offset;
}

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(microseconds).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(microseconds).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(microseconds).day()); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(microseconds % kDay); }

DateTime DeviceNow() {
  if (isDeviceClockSet) return deviceClock;
  const chrono::duration<double> sinceEpoch = chrono::system_clock::now().time_since_epoch();
  // A double still resolves present-day seconds since 1970 to under a microsecond.
  return DateTime::From(1970, 1, 1)->AddSeconds(sinceEpoch.count());
}

void SetDeviceClock(std::optional<DateTime> time) {
  // The time is stored before the flag, so a thread that sees the flag newly set does not read an
  // unset clock.
  if (time) deviceClock = *time;
  isDeviceClockSet = time.has_value();
}

}  // namespace engine
