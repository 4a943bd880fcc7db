#pragma once

// What the game server says of its competitions, and what it is told of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"
#include "game/core/items/fast_item.h"

namespace online {

/// A length of time in its parts, each of which may have a fraction.
struct TimeLeadboard {
  static void Describe(engine::Fields<TimeLeadboard>& fields);

  /// `start` with the days added, then the hours, the minutes and the seconds.
  engine::DateTime After(engine::DateTime start) const;

  float day = 0;
  float hour = 0;
  float minute = 0;
  float second = 0;
};

/// A range of places in the ranking, from `start` to `end`.
struct Position {
  static void Describe(engine::Fields<Position>& fields);

  int start = 0;
  int end = 0;
};

/// The prizes of a range of places.
struct RewardPosition {
  static void Describe(engine::Fields<RewardPosition>& fields);

  std::string text;
  Position position;
  std::vector<core::FastItem> items;
};

/// The answer to a read of the competition's status.
struct LeaderboardStatus {
  static void Describe(engine::Fields<LeaderboardStatus>& fields);

  std::string id;
  std::string status;  ///< "in-work", "break" or "await-start".
  std::string sequence;
  TimeLeadboard lifetime;   ///< How long the work lasts.
  TimeLeadboard breakTime;  ///< How long the break after it lasts.
  std::string startDate;    ///< The start, when `startWork` is empty.
  std::string startWork;
  std::string createdAt;
  std::string lastCalculation;
  std::vector<RewardPosition> data;
};

/// One player's line of the ranking.
struct PlayerLeaderboard {
  static void Describe(engine::Fields<PlayerLeaderboard>& fields);

  std::string id;
  std::string nickname;
  int wealth = 0;     ///< Gold earned while the competition runs.
  float ecology = 0;  ///< The mean cleanliness of the player's zones, 0 to 100.
  int score = 0;
  std::string rankScore;
  std::string userId;  ///< The account's id, as the profile gives it.
};

/// The answer to a read of the ranking, best first.
struct LeaderboardPlayers {
  static void Describe(engine::Fields<LeaderboardPlayers>& fields);

  std::vector<PlayerLeaderboard> statisticCompetition;
};

/// The body of a report of gold earned.
struct Money {
  static void Describe(engine::Fields<Money>& fields);

  int amountMoney = 0;
};

/// The prefix of the text keys of the letters that bring a competition's prizes. The place follows.
inline constexpr std::string_view kCompetitionLetter = "PRESENTS_COMPETITION";

/// The place that a prize letter's key names, "PRESENTS_COMPETITION_3" giving 3. None when the key
/// names no place above 0 in plain decimal.
std::optional<int> CompetitionPosition(std::string_view textKey);

/// A date of the server, such as "2026-12-28T10:00:00Z", on the game's clock. None when it is
/// empty or in another form.
std::optional<engine::DateTime> ReadServerDate(std::string_view text);

}  // namespace online
