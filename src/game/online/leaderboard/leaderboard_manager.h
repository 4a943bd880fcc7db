#pragma once

#include <functional>

#include "engine/base/objects/signal.h"
#include "engine/base/values/date_time.h"
#include "engine/scene/routine.h"
#include "game/core/singleton.h"
#include "game/online/leaderboard/leaderboard_records.h"
#include "game/online/server/backoff.h"

namespace online {

/// The weekly competition of the game server: which of its phases is on and until when, the
/// ranking, the gold earned while it runs, two reminders before its end, and its prizes, which
/// arrive as letters. It reads the status when it starts and again at the end of each phase.
///
/// Without a manager, or before a status has been read, the queries answer false.
class LeaderboardManager : public core::Singleton<LeaderboardManager> {
 public:
  /// The numbers are those of the phase in the server's status.
  enum class Status { None = 0, InWork = 1, Break = 2, AwaitStart = 3 };

  using RankingCallback = std::function<void(const LeaderboardPlayers&)>;

  /// The reminders that the end of a competition sends.
  static constexpr std::string_view kFirstReminder = "LEADERBOARD_1";
  static constexpr std::string_view kSecondReminder = "LEADERBOARD_2";
  /// Real seconds before a failed status read is tried again.
  static constexpr double kRetryLoadSeconds = 600;
  /// The reminders come only for an end of work at most this many hours ahead.
  static constexpr double kReminderHorizonHours = 48;

  /// A status has been read, and it names one of the phases.
  static bool IsInit();
  static bool LeaderboardIsWork();
  static bool LeaderboardIsBreak();
  static bool LeaderboardIsAwaitStart();

  // The ends of the phases. Ask only when `IsInit`.
  static engine::DateTime GetTimeStartLeaderboard();   ///< The start of the work.
  static engine::DateTime GetTimeLifeLeaderboard();    ///< The end of the work.
  static engine::DateTime GetTimeBreakeLeaderboard();  ///< The end of the break after it.

  /// Reads the ranking, and calls `callback` with it only on success. Run it on the caller.
  static engine::Routine GetLeaderboard(RankingCallback callback);

  /// Reports gold earned, while a competition is at work and the player is signed in. A failure is
  /// shown on the internet-error panel, and the amount is lost.
  static void AddCompetition(int value);

  /// Stops what the manager is doing: its start, a status read, the prize check and a report. A
  /// start that had not read its status yet begins again.
  static void StopLeaderboard();

  /// Hands out the first unread prize letter, once a location has loaded.
  static void CheckLeaderboardReward();

  /// Reads the status; a failure is tried again every `kRetryLoadSeconds`, until one succeeds.
  engine::Routine IELoadLeaderbard();

  /// Schedules the two reminders, for a competition whose work ends at `endLeaderBoard`.
  void AddNotification(engine::DateTime endLeaderBoard);

  /// After each status read that has succeeded.
  static inline engine::Signal<> OnStatusLoaded;

 private:
  void Start() override { RunStart(); }
  void Update() override;

  void RunStart();
  engine::Routine IEStart();
  engine::Routine IECheckLeaderboardReward();
  engine::Routine IEAddCompetition(int value);
  /// Reads a status once; false, and logged, when it cannot be had.
  bool ReadStatus(const std::string& body);
  /// Where the phase that is on ends.
  engine::DateTime PhaseEnd() const;

  float timer = 0;  ///< Seconds towards the next check of the phase's end.
  LeaderboardStatus leaderboardStatus;
  Status currentStatus = Status::None;
  bool isInit = false;
  bool isStarting = false;     ///< The start routine runs, and has not read its status yet.
  engine::DateTime startTime;  ///< Of the work, as the status says.
  /// A server whose clock is behind ours still names a phase that has ended: it is asked again
  /// ever less often, not every second.
  Backoff staleBackoff;
  engine::DateTime staleUntil;  ///< The phase's end is not looked at before this.
};

}  // namespace online
