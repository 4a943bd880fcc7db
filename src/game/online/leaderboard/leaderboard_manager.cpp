/*
 * Follows the online competition through its phases, reports the player's gold to it and hands out
 * its prizes. `IEStart` loads the status from the server, retrying until it can be read, and
 * `Update` starts it again once the current phase has ended. In between, `isInit` and
 * `currentStatus` are what the queries and `AddCompetition` go by; both are reset during a load,
 * so the competition then looks absent. Each start also looks for an unread prize letter, and sets
 * or removes the reminders.
 */
#include "game/online/leaderboard/leaderboard_manager.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/platform/services/http.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/records/letter.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/events/message_handlers.h"
#include "game/online/mail/mail_manager.h"
#include "game/online/notifications/notification_manager.h"
#include "game/online/server/server_manager.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/level_manager.h"

namespace online {
namespace {

using core::EventBus;
using engine::DateTime;
using engine::Ref;
using session::SaveManager;

constexpr double kReportTimeout = 5;  ///< Real seconds.
// Counted in game time by `Update`, unlike the report's timeout above.
constexpr float kCheckSeconds = 1;
constexpr int kFirstReminderHours = 24;
constexpr int kSecondReminderHours = 48;

LeaderboardManager::Status StatusOf(std::string_view text) {
  using Status = LeaderboardManager::Status;
  if (text == "in-work") return Status::InWork;
  if (text == "break") return Status::Break;
  if (text == "await-start") return Status::AwaitStart;
  // An unknown phase counts as no competition: the status is accepted, but `IsInit` gives false
  // and `Update` stays idle.
  return Status::None;
}

bool IsSignedIn() {
  // The account can be null, which counts as not signed in, just as a guest does.
  const AuthorizationAccount* account = AuthorizationManager::Account();
  return account && account->Type != AuthorizationType::Guest;
}

void Remind(std::string_view sender, int hours) {
  NotificationManager::CreateNotification(std::string(sender),
                                          engine::Translate("Notification", "LeaderboardTitle"),
                                          engine::Translate("Notification", "LeaderboardText"),
                                          NotificationManager::GetNotificationTimeOffset(hours));
}

/// The first unread prize letter whose place can be read, as the mail holds it, since only that one
/// can be marked read. Those that cannot are logged and passed.
std::optional<std::pair<int, const core::Letter*>> FirstPrizeLetter() {
  for (const core::Letter& letter : SaveManager::GetData().Mail()) {
    if (letter.IsRead() || letter.TextKey().find(kCompetitionLetter) == std::string::npos) {
      continue;
    }
    if (const std::optional<int> position = CompetitionPosition(letter.TextKey())) {
      // The pointer leads into the mail's own list, so it holds only as long as that list is not
      // changed.
      return std::pair{*position, &letter};
    }
    engine::LogError("The prize letter \"{}\" names no place", letter.TextKey());
  }
  return std::nullopt;
}

}  // namespace

ENGINE_REGISTER(LeaderboardManager);

// Queries

bool LeaderboardManager::IsInit() {
  const Ref<LeaderboardManager> manager = Registered();
  // Both tests are needed, because a loaded status can still name a phase that `StatusOf` does not
  // know.
  return manager && manager->isInit && manager->currentStatus != Status::None;
}

bool LeaderboardManager::LeaderboardIsWork() {
  const Ref<LeaderboardManager> manager = Registered();
  return manager && manager->isInit && manager->currentStatus == Status::InWork;
}

bool LeaderboardManager::LeaderboardIsBreak() {
  const Ref<LeaderboardManager> manager = Registered();
  return manager && manager->isInit && manager->currentStatus == Status::Break;
}

bool LeaderboardManager::LeaderboardIsAwaitStart() {
  const Ref<LeaderboardManager> manager = Registered();
  return manager && manager->isInit && manager->currentStatus == Status::AwaitStart;
}

DateTime LeaderboardManager::GetTimeStartLeaderboard() { return Instance()->startTime; }

// The phases are chained, each counted from the end of the one before. With a start on the 1st, a
// lifetime of 5 days and a break of 2, the competition ends on the 6th and the break on the 8th.
DateTime LeaderboardManager::GetTimeLifeLeaderboard() {
  const Ref<LeaderboardManager> manager = Instance();
  return manager->leaderboardStatus.lifetime.After(manager->startTime);
}

DateTime LeaderboardManager::GetTimeBreakeLeaderboard() {
  return Instance()->leaderboardStatus.breakTime.After(GetTimeLifeLeaderboard());
}

DateTime LeaderboardManager::PhaseEnd() const {
  switch (currentStatus) {
    case Status::AwaitStart:
      return GetTimeStartLeaderboard();
    case Status::InWork:
      return GetTimeLifeLeaderboard();
    case Status::Break:
      return GetTimeBreakeLeaderboard();
    case Status::None:
      break;
  }
  // Without a phase this date means nothing, so callers test for `Status::None` first.
  return {};
}

// The start, and the phases

void LeaderboardManager::RunStart() {
  // Raised before the routine begins, so that `StopLeaderboard` can tell a start cut short from an
  // idle manager.
  isStarting = true;
  StartRoutine(IEStart());
}

engine::Routine LeaderboardManager::IEStart() {
  // Keeps `Update` from beginning another start during the frame before the load resets this
  // itself.
  isInit = false;
  // Runs as a routine of its own, so its long waits for the save and the location do not hold up
  // the status.
  CheckLeaderboardReward();
  co_await engine::NextFrame();
  co_await IELoadLeaderbard();
  isStarting = false;
  const DateTime now = core::TimeTick::Now();
  // The server may still name a phase that is already over. Without a pause, `Update` would ask
  // again every second. If the phase ended at 11:59, it is 12:00:00 now and `Fail` gives 10, the
  // next start comes no sooner than 12:00:10.
  if (currentStatus != Status::None && now >= PhaseEnd()) {
    staleUntil = now.AddSeconds(staleBackoff.Fail());
  } else {
    staleBackoff.Succeed();
  }

  if (currentStatus == Status::InWork) {
    AddNotification(GetTimeLifeLeaderboard());
  } else {
    // Outside the working phase there is nothing to be reminded of, so reminders from the last one
    // are taken back.
    NotificationManager::RemoveNotification(kFirstReminder);
    NotificationManager::RemoveNotification(kSecondReminder);
  }
}

void LeaderboardManager::Update() {
  // `isInit` is false throughout a load, which keeps a second start from running beside the first.
  if (!isInit || currentStatus == Status::None) return;
  timer += engine::DeltaTime();
  if (timer < kCheckSeconds) return;
  timer = 0;
  const DateTime now = core::TimeTick::Now();
  if (now >= PhaseEnd() && now >= staleUntil) RunStart();
}

void LeaderboardManager::StopLeaderboard() {
  const Ref<LeaderboardManager> manager = Registered();
  if (!manager) return;
  // This also ends a prize check and any gold report under way. A renewed start looks for prizes
  // again, but does not repeat the reports.
  manager->StopAllRoutines();
  // Else the phases would stand still until the next run.
  if (manager->isStarting) manager->RunStart();
}

// The status

engine::Routine LeaderboardManager::IELoadLeaderbard() {
  // Left only by a readable status. A failed request and a bad answer both lead to the wait at the
  // bottom and another try.
  while (true) {
    isInit = false;
    currentStatus = Status::None;
    const auto call = engine::SendHttp({.url = ServerManager::URL_LEADERBOARD()});
    co_await call;

    const engine::HttpResponse& response = call.Result();
    if (!response.IsSuccess()) {
      ServerManager::LogReadFailure(response);
    } else if (ReadStatus(response.body)) {
      // Both fields are set before `OnStatusLoaded`, so that the queries already answer for the
      // new phase when it runs.
      isInit = true;
      currentStatus = StatusOf(leaderboardStatus.status);
      OnStatusLoaded();
      co_return;
    }
    co_await engine::RealSeconds(kRetryLoadSeconds);
  }
}

// Everything is read into locals and stored only after the last check, so a bad answer leaves the
// previous status and start time whole.
bool LeaderboardManager::ReadStatus(const std::string& body) {
  try {
    if (body.empty()) throw engine::Error("the answer is empty");
    LeaderboardStatus read = engine::FromJson<LeaderboardStatus>(body);
    if (read.status.empty()) throw engine::Error("it names no phase");
    // `startWork` wins when it is given, and `startDate` is used only when it is empty. The
    // reference points into `read`, so it must not be used after the move below.
    const std::string& start = read.startWork.empty() ? read.startDate : read.startWork;
    const std::optional<DateTime> time = ReadServerDate(start);
    if (!time) throw engine::Error("its start \"{}\" is no date", start);
    leaderboardStatus = std::move(read);
    startTime = *time;
    return true;
  } catch (const engine::Error& error) {
    engine::LogError("Error: the competition's status cannot be read: {}", error.what());
    return false;
  }
}

// The ranking, and the gold

engine::Routine LeaderboardManager::GetLeaderboard(RankingCallback callback) {
  const auto call = engine::SendHttp({.url = ServerManager::URL_COMPETITION()});
  co_await call;

  const engine::HttpResponse& response = call.Result();
  if (!response.IsSuccess()) {
    ServerManager::LogReadFailure(response);
    // The caller hears nothing of a failure: `callback` runs only with a ranking that could be
    // read.
    co_return;
  }
  LeaderboardPlayers players;
  try {
    players = engine::FromJson<LeaderboardPlayers>(response.body);
  } catch (const engine::Error& error) {
    engine::LogError("Error: the ranking cannot be read: {}", error.what());
    co_return;
  }
  // Called outside the `try`, so an error thrown by the callback is not logged as an unreadable
  // ranking.
  if (callback) callback(players);
}

void LeaderboardManager::AddCompetition(int value) {
  const Ref<LeaderboardManager> manager = Registered();
  // Gold earned outside the working phase or by a guest is not counted. The sign-in test is also
  // what lets `IEAddCompetition` read the token without testing the account for null.
  if (!manager || !LeaderboardIsWork() || !IsSignedIn()) return;
  manager->StartRoutine(manager->IEAddCompetition(value));
}

engine::Routine LeaderboardManager::IEAddCompetition(int value) {
  const std::string body = engine::ToJson(Money{value});
  const std::string token = AuthorizationManager::Account()->TokenID;
  const auto call = engine::SendHttp({.method = "POST",
                                      .url = ServerManager::URL_ADD_COMPETITION(),
                                      .headers = {{"accept", "*/*"},
                                                  {"Authorization", "Bearer " + token},
                                                  {"Content-Type", "application/json"}},
                                      .body = body,
                                      .timeout = kReportTimeout});
  co_await call;

  const engine::HttpResponse& response = call.Result();
  if (response.IsSuccess()) {
    if (SaveManager::ShowDebug()) {
      engine::LogInfo("Form upload complete: {}\n{}\n{}", body, response.body,
                      ServerManager::URL_ADD_COMPETITION());
    }
    // Success takes down the connection error that an earlier failed report may have put up. A
    // failed report is not sent again.
    EventBus::RaiseEvent(&core::IInternetErrorUIHandler::CloseInternetError);
    co_return;
  }
  engine::LogError("ADD COMPETITION {}\n{}\n{}", response.ErrorText(), response.body, body);
  EventBus::RaiseEvent(&core::IInternetErrorUIHandler::ShowInternetError);
}

// Reminders and prizes

void LeaderboardManager::AddNotification(DateTime endLeaderBoard) {
  const double hoursLeft = (endLeaderBoard - core::TimeTick::Now()).TotalHours();
  // When the end is farther off than this, the method returns without touching reminders that are
  // already set.
  if (hoursLeft > kReminderHorizonHours) return;
  Remind(kFirstReminder, kFirstReminderHours);
  Remind(kSecondReminder, kSecondReminderHours);
}

void LeaderboardManager::CheckLeaderboardReward() {
  if (const Ref<LeaderboardManager> manager = Registered()) {
    manager->StartRoutine(manager->IECheckLeaderboardReward());
  }
}

engine::Routine LeaderboardManager::IECheckLeaderboardReward() {
  // The letters are part of the save, so it has to be ready first. The location comes next, and
  // `IsLoad` is asked only once its manager exists.
  co_await engine::Until(SaveManager::IsInitialized);
  while (!world::LevelManager::Instance()) co_await engine::Seconds(1);
  co_await engine::Until(world::LevelManager::IsLoad);

  // One call shows one prize at most; further letters wait for the next check. No wait may come
  // between this line and the last use of `letter`, since the mail could change meanwhile.
  const auto prize = FirstPrizeLetter();
  if (!prize) co_return;
  const auto [position, letter] = *prize;
  EventBus::RaiseEvent(&events::ILeaderboardRewardHandler::ShowLeaderboardReward, position,
                       letter->Items());
  // Once read, the letter is passed over by `FirstPrizeLetter`, which keeps the same prize from
  // being shown twice.
  MailManager::ReadLetter(*letter);
}

}  // namespace online
