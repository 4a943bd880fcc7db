/*
 * Holds the rules of a competition: when its phases begin and end, how players are scored and
 * ranked, and what they win. The phase is not stored but worked out from `startWork` and the time
 * that the caller passes in, so moving that one date moves the whole schedule. `Score` fills the
 * rows that `Rank` then orders and numbers, and `RewardLetter` turns a position into a prize.
 * Nothing here reads the clock, locks or writes files; `Competitions` does that.
 */
#include "backend/competition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/fields/fields.h"

namespace backend {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::Value;

constexpr int kGold = 1;  ///< Item ids, as content/items.lua gives them.
constexpr int kCrystal = 2;
constexpr int kMoneyType = 128;
// The largest signed 32-bit number, 2147483647.
constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();
constexpr double kPointsPerEcology = 10;

struct Reward {
  // Both ends are included. The rows of `kRewards` have to cover 1 to `kRewardedPositions` without
  // a gap, because `RewardLetter` throws for a position that it does not find.
  int first;
  int last;
  int crystals;
  int gold;
};

/// More for the first three; the rest of the ten get a token of thanks.
constexpr Reward kRewards[] = {
    {1, 1, 30, 300},
    {2, 2, 20, 200},
    {3, 3, 15, 150},
    {4, Competition::kRewardedPositions, 5, 50},
};

Value Money(int id, int count) {
  return Value::Members{{"id", id},
                        {"type", kMoneyType},
                        {"count", count},
                        {"lifetime", ""},
                        {"additiveItems", Value::List()}};
}

// Used for the announced prizes and for the letters alike, so that what is promised is what is
// sent.
Value ItemsOf(const Reward& reward) {
  return Value::List{Money(kCrystal, reward.crystals), Money(kGold, reward.gold)};
}

Value Days(double days) {
  return Value::Members{{"day", days}, {"hour", 0}, {"minute", 0}, {"second", 0}};
}

DateTime ReadDate(const std::string& text) {
  // Dates are kept as text, so each use parses them again and may throw. `Competitions::Load`
  // tries the start date once, to find a damaged file early.
  const std::optional<DateTime> date = DateTime::FromIso(text);
  if (!date) throw engine::Error("\"{}\" is no date", text);
  return *date;
}

}  // namespace

void Entrant::Describe(engine::Fields<Entrant>& fields) {
  fields.Optional("account", &Entrant::account);
  fields.Optional("nickname", &Entrant::nickname);
  fields.Optional("wealth", &Entrant::wealth);
  fields.Optional("ecology", &Entrant::ecology);
}

// `account` is not listed, so it is neither sent nor stored: in a result read back from the file
// it is 0. `Competitions::Award` uses it right after the rows are made.
void Standing::Describe(engine::Fields<Standing>& fields) {
  fields.Optional("id", &Standing::id);
  fields.Optional("nickname", &Standing::nickname);
  fields.Optional("wealth", &Standing::wealth);
  fields.Optional("ecology", &Standing::ecology);
  fields.Optional("score", &Standing::score);
  fields.Optional("rankScore", &Standing::rankScore);
  fields.Optional("userId", &Standing::userId);
}

void Competition::Describe(engine::Fields<Competition>& fields) {
  fields.Optional("sequence", &Competition::sequence);
  fields.Optional("createdAt", &Competition::createdAt);
  fields.Optional("startWork", &Competition::startWork);
  fields.Optional("lastCalculation", &Competition::lastCalculation);
  fields.Optional("isAwarded", &Competition::isAwarded);
  fields.Optional("entrants", &Competition::entrants);
  fields.Optional("result", &Competition::result);
}

Competition Competition::First(DateTime now) {
  const std::string today = now.Date().ToIso();
  return {.createdAt = today, .startWork = today};
}

Competition Competition::Next() const {
  // Starts where this one's break ends and not at the present time, so the rounds follow each
  // other without drifting. Entrants and result are left empty, and `isAwarded` is false again.
  const std::string start = EndOfBreak().ToIso();
  return {.sequence = sequence + 1, .createdAt = start, .startWork = start};
}

DateTime Competition::StartOfWork() const { return ReadDate(startWork); }

DateTime Competition::EndOfWork() const { return StartOfWork() + TimeSpan::FromDays(kWorkDays); }

DateTime Competition::EndOfBreak() const { return EndOfWork() + TimeSpan::FromDays(kBreakDays); }

// Each phase includes its first instant but not its last. With work starting at day 0, day 6.9 is
// still InWork, day 7 is Break and day 8 is Over.
Competition::Phase Competition::PhaseAt(DateTime now) const {
  if (now < StartOfWork()) return Phase::AwaitStart;
  if (now < EndOfWork()) return Phase::InWork;
  if (now < EndOfBreak()) return Phase::Break;
  return Phase::Over;
}

Value Competition::Status(DateTime now) const {
  // Indexed by `Phase`, so the order has to match the enum. Over shares the name "break";
  // `Competitions` moves on from a round that is over before it asks for the status.
  constexpr std::string_view kNames[] = {"await-start", "in-work", "break", "break"};
  Value::List rewards;
  for (const Reward& reward : kRewards) {
    rewards.push_back(
        Value::Members{{"text", reward.first == reward.last
                                    ? fmt::format("Place {}", reward.first)
                                    : fmt::format("Places {} to {}", reward.first, reward.last)},
                       {"position", Value::Members{{"start", reward.first}, {"end", reward.last}}},
                       {"items", ItemsOf(reward)}});
  }
  return Value::Members{
      {"id", fmt::format("competition-{}", sequence)},
      {"status", std::string(kNames[static_cast<int>(PhaseAt(now))])},
      {"sequence", std::to_string(sequence)},
      {"lifetime", Days(kWorkDays)},
      {"breakTime", Days(kBreakDays)},
      {"startDate", createdAt},
      {"startWork", startWork},
      {"createdAt", createdAt},
      {"lastCalculation", lastCalculation},
      {"data", std::move(rewards)},
  };
}

// Gives no name for Over, so a caller cannot ask for it: it is just the sign that the next round
// is due.
std::optional<Competition::Phase> PhaseNamed(std::string_view name) {
  if (name == "await-start") return Competition::Phase::AwaitStart;
  if (name == "in-work") return Competition::Phase::InWork;
  if (name == "break") return Competition::Phase::Break;
  return std::nullopt;
}

std::int64_t Score(std::int64_t wealth, double ecology) {
  // Ecology is limited and then rounded to whole points: 500 gold with an ecology of 42.5 gives
  // 500 + 425 = 925.
  const auto points =
      static_cast<std::int64_t>(std::lround(std::clamp(ecology, 0.0, 100.0) * kPointsPerEcology));
  // The game reads it into 32 bits.
  return std::min(std::clamp<std::int64_t>(wealth, 0, kLargestNumber) + points, kLargestNumber);
}

void Rank(std::vector<Standing>& standings) {
  // The sort is stable, so rows that are equal in all three values keep the order in which they
  // came. An ecology of 100 without gold and 1000 gold without ecology both score 1000, and the
  // former goes first.
  std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.ecology != b.ecology) return a.ecology > b.ecology;
    return a.wealth > b.wealth;
  });
  // Positions are never shared, even by rows that tie in everything.
  for (size_t index = 0; index < standings.size(); ++index)
    standings[index].rankScore = std::to_string(index + 1);
}

Value RewardLetter(int position) {
  const auto reward = std::ranges::find_if(kRewards, [&](const Reward& each) {
    return each.first <= position && position <= each.last;
  });
  if (reward == std::end(kRewards)) throw engine::Error("position {} has no reward", position);
  // The text carries the exact position while the items come from its range: position 5 gets
  // "PRESENTS_COMPETITION_5" with 5 crystals and 50 gold.
  return Value::Members{{"text", fmt::format("PRESENTS_COMPETITION_{}", position)},
                        {"typeLetter", 1},
                        {"items", ItemsOf(*reward)},
                        {"questName", ""},
                        {"isRead", false}};
}

}  // namespace backend
