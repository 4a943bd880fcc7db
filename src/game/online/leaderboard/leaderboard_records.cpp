/*
 * Maps the game server's competition records to named fields, and turns two kinds of server text
 * into values: the key of a prize letter into a place, and an ISO date into a time. The records
 * are plain data, and their Describe tables declare each field optional, so an answer may leave
 * fields out. The end of a phase comes from reading its start with ReadServerDate and passing the
 * result to After.
 */
#include "game/online/leaderboard/leaderboard_records.h"

#include <charconv>

#include "engine/base/fields/fields.h"

namespace online {

void TimeLeadboard::Describe(engine::Fields<TimeLeadboard>& fields) {
  fields.Optional("day", &TimeLeadboard::day);
  fields.Optional("hour", &TimeLeadboard::hour);
  fields.Optional("minute", &TimeLeadboard::minute);
  fields.Optional("second", &TimeLeadboard::second);
}

engine::DateTime TimeLeadboard::After(engine::DateTime start) const {
  using engine::TimeSpan;
  // The parts are summed as they are, with no carrying and no range check, so a part may exceed
  // its usual span: day 1.5 and hour 12 add 36 and 12 hours, two full days after `start`.
  return start + TimeSpan::FromDays(day) + TimeSpan::FromHours(hour) +
         TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second);
}

void Position::Describe(engine::Fields<Position>& fields) {
  fields.Optional("start", &Position::start);
  fields.Optional("end", &Position::end);
}

void RewardPosition::Describe(engine::Fields<RewardPosition>& fields) {
  fields.Optional("text", &RewardPosition::text);
  fields.Optional("position", &RewardPosition::position);
  fields.Optional("items", &RewardPosition::items);
}

void LeaderboardStatus::Describe(engine::Fields<LeaderboardStatus>& fields) {
  fields.Optional("id", &LeaderboardStatus::id);
  fields.Optional("status", &LeaderboardStatus::status);
  fields.Optional("sequence", &LeaderboardStatus::sequence);
  fields.Optional("lifetime", &LeaderboardStatus::lifetime);
  fields.Optional("breakTime", &LeaderboardStatus::breakTime);
  fields.Optional("startDate", &LeaderboardStatus::startDate);
  fields.Optional("startWork", &LeaderboardStatus::startWork);
  fields.Optional("createdAt", &LeaderboardStatus::createdAt);
  fields.Optional("lastCalculation", &LeaderboardStatus::lastCalculation);
  fields.Optional("data", &LeaderboardStatus::data);
}

void PlayerLeaderboard::Describe(engine::Fields<PlayerLeaderboard>& fields) {
  fields.Optional("id", &PlayerLeaderboard::id);
  fields.Optional("nickname", &PlayerLeaderboard::nickname);
  fields.Optional("wealth", &PlayerLeaderboard::wealth);
  fields.Optional("ecology", &PlayerLeaderboard::ecology);
  fields.Optional("score", &PlayerLeaderboard::score);
  fields.Optional("rankScore", &PlayerLeaderboard::rankScore);
  fields.Optional("userId", &PlayerLeaderboard::userId);
}

void LeaderboardPlayers::Describe(engine::Fields<LeaderboardPlayers>& fields) {
  fields.Optional("statisticCompetition", &LeaderboardPlayers::statisticCompetition);
}

void Money::Describe(engine::Fields<Money>& fields) {
  fields.Optional("amountMoney", &Money::amountMoney);
}

std::optional<int> CompetitionPosition(std::string_view textKey) {
  // The underscore belongs to the prefix, so the bare key without a place does not match.
  const std::string prefix = std::string(kCompetitionLetter) + "_";
  if (!textKey.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = textKey.substr(prefix.size());
  // from_chars would also take a sign.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int position = 0;
  // Digits alone can still be too large for an int: for "99999999999" from_chars reports an error
  // and the key names no place. Leading zeros pass, "007" giving 7, while "0" parses and is then
  // turned down by the check for a place above 0.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), position);
  if (error != std::errc() || end != digits.data() + digits.size() || position <= 0) {
    return std::nullopt;
  }
  return position;
}

std::optional<engine::DateTime> ReadServerDate(std::string_view text) {
  return engine::DateTime::FromIso(text);
}

}  // namespace online
