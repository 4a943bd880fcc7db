#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "backend/accounts.h"
#include "backend/competition.h"
#include "backend/ecology.h"

namespace backend {

/// The running competition, kept in "competition.json" beside the accounts so that it survives a
/// restart. It follows the device clock by itself: when its work ends, the first ten are sent their
/// reward letters, which wait on their accounts; when its break ends, the next one begins.
///
/// Any thread may call it. It reads the states of accounts in their turns while it holds its own
/// lock, so it is never to be called in an account's turn.
class Competitions {
 public:
  Competitions(std::filesystem::path folder, Accounts& accounts, Ecology& ecology);

  /// As the game reads it: "public/leaderboards".
  engine::Value Status();
  /// In ranking order; once the work has ended, as it stood then.
  std::vector<Standing> Ranking();
  /// Adds gold that the account has earned. False, and nothing changes, while no work runs.
  bool Report(const Account& account, std::int64_t amount);
  /// Makes the reward letters of work that has ended, and begins the next competition after a
  /// break, as the clock says.
  void CatchUp();

  /// Moves the running competition so that `phase` is on now and ends `endsIn` seconds from now:
  /// by default, after the phase's whole length, or a day for the wait before the work. Moving to
  /// the break ends the work, as the clock would; after that, moving to the work or the wait begins
  /// the next competition. Throws `engine::Error` for a length that the phase cannot have.
  engine::Value Move(Competition::Phase phase, std::optional<double> endsIn);
  /// Adds to the ranking of the running competition. Throws `engine::Error` for too many.
  void AddRivals(const std::vector<Entrant>& rivals);

 private:
  std::filesystem::path File() const { return folder / "competition.json"; }
  void Load();
  void CatchUp(engine::DateTime now);
  void Award(engine::DateTime now);
  std::vector<Standing> Standings();
  void Write();

  std::filesystem::path folder;
  Accounts& accounts;
  Ecology& ecology;

  std::mutex mutex;  ///< Over all below.
  Competition running;
  bool isWritten = false;
};

}  // namespace backend
