/*
 * Converts dates, durations, amounts of money and positions into the forms that the game stores or
 * shows. Dates are read and written by walking the same pattern, so a change to it affects both
 * directions and every date already saved. The two duration texts share `LargestParts`, and so
 * agree on rounding and units. Nothing here keeps state between calls.
 */
#include "game/core/utility.h"

#include "engine/assets/localization.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace core {
namespace {

/// The letters of `kDateFormat` that stand for digits, from the year down to the second.
constexpr std::string_view kDateLetters = "yMdHms";
using DateFields = std::array<int, kDateLetters.size()>;

std::optional<engine::DateTime> ParseDate(std::string_view text) {
  // Sizes are in bytes, and a curly mark takes several. Equal sizes also keep `text[at]` in range
  // below.
  if (text.size() != Utility::kDateFormat.size()) return std::nullopt;
  DateFields fields{};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t field = kDateLetters.find(Utility::kDateFormat[at]);
    if (field == std::string_view::npos) {
      // Everything but the digits has to match the pattern exactly, byte by byte.
      if (text[at] != Utility::kDateFormat[at]) return std::nullopt;
      continue;
    }
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    // Each letter of the pattern is one digit: "yyyy" over "2024" builds 2, 20, 202, 2024.
    fields[field] = fields[field] * 10 + (text[at] - '0');
  }
  // `fields` has to keep the order of `kDateLetters`, which is the order of the arguments here.
  // Ranges are not checked before this call, so a month of 13 gets this far.
  return std::apply(engine::DateTime::From, fields);
}

struct SpanPart {
  int count = 0;
  std::string_view unit;  ///< Also the key of the unit's word.
};

/// The largest unit that is not zero and the one below it; under a minute, minutes and seconds.
std::pair<SpanPart, SpanPart> LargestParts(float seconds) {
  // Rounding up comes before the split, so 59.2 seconds count as 60 and give 1 minute and 0
  // seconds, and 0.2 still shows as 1 second.
  const auto span = engine::TimeSpan::FromSeconds(engine::CeilToInt(seconds));
  if (span.Days() > 0) return {{span.Days(), "d"}, {span.Hours(), "h"}};
  if (span.Hours() > 0) return {{span.Hours(), "h"}, {span.Minutes(), "m"}};
  return {{std::max(span.Minutes(), 0), "m"}, {span.Seconds(), "s"}};
}

std::string InWords(SpanPart part) {
  return fmt::format("{}{}", part.count, engine::Translate("UI", part.unit));
}

}  // namespace

std::string Utility::ConvertToString(engine::DateTime dateTime) {
  DateFields fields{dateTime.Year(), dateTime.Month(),  dateTime.Day(),
                    dateTime.Hour(), dateTime.Minute(), dateTime.Second()};
  std::string text(kDateFormat);
  // Goes from the end because `% 10` yields the last digit first: month 7 fills "MM" with 7, then
  // 0, giving "07".
  for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
    const std::size_t field = kDateLetters.find(*letter);
    if (field == std::string_view::npos) continue;
    *letter = static_cast<char>('0' + fields[field] % 10);
    fields[field] /= 10;
  }
  return text;
}

engine::DateTime Utility::ConvertToDateTime(std::string_view value) {
  if (value.empty()) return {};
  const std::optional<engine::DateTime> date = ParseDate(value);
  if (!date) engine::LogError("\"{}\" is not a date of the form {}", value, kDateFormat);
  return date.value_or(engine::DateTime());
}

std::string Utility::FloatToTimeFormat(float value) {
  const auto [larger, smaller] = LargestParts(value);
  // The larger count is zero only under a minute, so "0m" is left out there; a smaller count of
  // zero stays.
  return larger.count == 0 ? InWords(smaller) : InWords(larger) + " " + InWords(smaller);
}

std::string Utility::FloatToTimeShortFormat(float value) {
  const auto [larger, smaller] = LargestParts(value);
  // The units are not shown: 65 seconds and 3900 seconds both give "01:05".
  return fmt::format("{:02}:{:02}", larger.count, smaller.count);
}

std::array<int, Utility::kOrderMoney.size()> Utility::ConvertMoney(int value) {
  std::array<int, kOrderMoney.size()> coins{};
  for (std::size_t index = 0; index < coins.size(); ++index) {
    const int worth = kOrderMoney[index];
    // The entry worth 0 takes all that is left, and must not be divided by. A negative amount
    // gives no coins at all.
    coins[index] = std::max(worth == 0 ? value : value / worth, 0);
    value -= coins[index] * worth;
  }
  return coins;
}

engine::Vector2 Utility::WorldToScreenPosition(engine::Vector3 position) {
  return WorldToScreenPosition(*engine::Camera::Main(), position);
}

engine::Vector2 Utility::WorldToScreenPosition(const engine::Camera& camera,
                                               engine::Vector3 position) {
  // Keeps x and y and drops the depth.
  return engine::Vector2(camera.WorldToScreenPoint(position));
}

bool Utility::ZoneContainsPoint(engine::Vector3 position, engine::Vector3 center,
                                engine::Vector3 size) {
  const engine::Vector3 distance = glm::abs(position - center);
  // `size` is the full extent, hence the halves: a width of 4 around 10 reaches from 8 to 12.
  return distance.x <= size.x / 2 && distance.z <= size.z / 2;
}

}  // namespace core
