#pragma once

namespace online {

/// The competition between players. Not built yet: there is none to score in.
class LeaderboardManager {
 public:
  /// Reports a gain of gold.
  static void AddCompetition(int /*value*/) {}
};

}  // namespace online
