#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/fields/value.h"
#include "engine/base/values/date_time.h"

namespace backend {

/// One that takes part: an account, or a rival that a test has seeded.
struct Entrant {
  static void Describe(engine::Fields<Entrant>& fields);

  int account = 0;          ///< Its number, or 0 for a rival, which has no account behind it.
  std::string nickname;     ///< A rival's; an account's own is looked up when it is ranked.
  std::int64_t wealth = 0;  ///< Gold reported while the work ran.
  double ecology = 0;       ///< A rival's, from 0 to 100; an account's comes from its saved zones.
};

/// A row of a ranking, as the game reads it.
struct Standing {
  static void Describe(engine::Fields<Standing>& fields);

  std::string id;
  std::string nickname;
  std::int64_t wealth = 0;
  double ecology = 0;  ///< From 0 to 100, to a tenth.
  std::int64_t score = 0;
  std::string rankScore;  ///< The position, from "1".
  std::string userId;     ///< The profile's id of an account; "rival-N" for a rival.

  int account = 0;  ///< The account's number, or 0; kept to itself.
};

/// A weekly competition: seven days of work in which gold is counted, then a day's break, and then
/// the next one begins. It may also wait for its work to start, when that has been moved ahead.
struct Competition {
  enum class Phase { AwaitStart, InWork, Break, Over };

  static constexpr double kWorkDays = 7;
  static constexpr double kBreakDays = 1;
  /// Positions from 1 to this are rewarded.
  static constexpr int kRewardedPositions = 10;

  static void Describe(engine::Fields<Competition>& fields);

  /// The first, whose work begins at the start of today.
  static Competition First(engine::DateTime now);
  /// The one that begins as this one's break ends.
  Competition Next() const;

  engine::DateTime StartOfWork() const;
  engine::DateTime EndOfWork() const;
  engine::DateTime EndOfBreak() const;
  Phase PhaseAt(engine::DateTime now) const;

  /// As the game reads it: "public/leaderboards".
  engine::Value Status(engine::DateTime now) const;

  int sequence = 1;
  std::string createdAt;
  std::string startWork;  ///< Of this one's work.
  std::string lastCalculation;
  bool isAwarded = false;  ///< Its work has ended, and its reward letters are made.
  std::vector<Entrant> entrants;
  std::vector<Standing> result;  ///< The ranking as it stood when the work ended.
};

/// "in-work", "break", "await-start", or nothing for any other text.
std::optional<Competition::Phase> PhaseNamed(std::string_view name);

/// Gold counts one for one and each point of ecology, from 0 to 100, ten: a player whose land is
/// clean earns as much by it as by a thousand coins.
std::int64_t Score(std::int64_t wealth, double ecology);

/// Puts rows in ranking order and numbers them: the higher score first, then the cleaner land, then
/// the more gold, and otherwise the one that joined first.
void Rank(std::vector<Standing>& standings);

/// The letter that the player at that position is sent when the work ends.
engine::Value RewardLetter(int position);

}  // namespace backend
