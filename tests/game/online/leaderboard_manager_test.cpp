/*
 * Runs the leaderboard manager against HTTP requests that are answered in process. Answer() notes
 * each request and serves `status`, so a test steers the manager by setting that string before a
 * load and then stepping until the routine has read it. What the manager does in return is seen
 * from three sides: the reports it posts, the reminders found in the stored preferences, and the
 * prizes that reach `prizes` over the event bus.
 */
#include "game/online/leaderboard/leaderboard_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/in_process_http.h"
#include "game/core/event_bus.h"
#include "game/core/records/mail.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/events/message_handlers.h"
#include "game/online/notifications/all_notifications.h"
#include "game/online/notifications/notification_manager.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/session/save_manager.h"
#include "tests/game/world/level_test.h"

namespace online {
namespace {

using engine::DateTime;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Manager = LeaderboardManager;

// Keeps the places in the order in which they were handed out; the items are ignored.
struct Prizes : engine::Object, events::ILeaderboardRewardHandler {
  void ShowLeaderboardReward(int position, const std::vector<core::FastItem>&) override {
    shown.push_back(position);
  }
  void CloseLeaderboardReward() override {}

  std::vector<int> shown;
};

/// The manager against a game server that the test speaks for. A location is loaded only when the
/// test asks for it.
class LeaderboardManagerTest : public tests::LevelTest {
 protected:
  LeaderboardManagerTest() {
    engine::ProvideSystem<engine::Http>(std::make_unique<engine::InProcessHttp>(
        [this](const engine::HttpRequest& request) { return Answer(request); }));
    Spawn(R"({"components": [{"$type": "NotificationManager"}]})");
    core::EventBus::Subscribe(&prizes);
  }
  // The bus was given a pointer to a member, which must be withdrawn before the member is
  // destroyed.
  ~LeaderboardManagerTest() override { core::EventBus::Unsubscribe(&prizes); }

  engine::HttpResponse Answer(const engine::HttpRequest& request) {
    // Keeps the method and the path from /api/ on, such as "GET /api/public/leaderboards", which
    // the tests count. A URL without that part would make substr throw.
    requests.push_back(request.method + " " + request.url.substr(request.url.find("/api/")));
    if (request.url.ends_with("public/leaderboards")) {
      return status.empty() ? engine::HttpResponse{.status = 503}
                            : engine::HttpResponse{200, status};
    }
    if (request.url.ends_with("public/states/competitions")) {
      // at() throws when the header is missing, so each entry here carries its token.
      reports.push_back(request.headers.at("Authorization") + " " + request.body);
    }
    return {200, "{}"};
  }

  /// A status whose phase began `secondsAgo`, with a work of `workHours` and a day's break.
  static std::string Status(std::string_view phase, double secondsAgo, double workHours = 168) {
    // ToIso() writes no zone, so the Z is added to mark UTC. The break ends a day after the work
    // does.
    return fmt::format(
        R"({{"status": "{}", "startDate": "{}Z", "startWork": "",
            "lifetime": {{"hour": {}}}, "breakTime": {{"day": 1}}}})",
        phase, core::TimeTick::Now().AddSeconds(-secondsAgo).ToIso(), workHours);
  }

  Ref<Manager> StartManager() {
    const auto node = Spawn(R"({"components": [{"$type": "LeaderboardManager"}]})");
    // Enough for the manager to send its request and read the answer, so `status` has to be set
    // before.
    Step(3);
    return node->Get<Manager>();
  }

  static std::vector<std::string> Reminders() {
    // Reads what is stored, not what the manager holds, so a change shows only after it was
    // written; some tests wait 5.1 seconds for that. A missing entry is read as an empty list.
    const auto stored = engine::FromJson<AllNotifications>(
        engine::GetPreferences().GetString("ALL_NOTIFICATION", "{}"));
    std::vector<std::string> senders;
    for (const Notification& each : stored.data) {
      if (each.idSender.starts_with("LEADERBOARD")) senders.push_back(each.idSender);
    }
    return senders;
  }

  static void SignInWithGoogle() {
    const AuthorizationAccount account{AuthorizationType::Google, "anna", "secret-token", {}};
    AuthorizationManager::Instance()->OnSignInSuccess(&account);
  }

  static void Send(std::string text) {
    // Goes straight into the saved mail, past MailManager, like a letter that came with the save.
    session::SaveManager::GetData().Mail().Add(
        core::Letter(std::move(text), core::TypeLetter::System, {Stack("wood", 2)}));
  }

  // What the server answers to a status request; while it is empty, the answer is 503.
  std::string status;
  std::vector<std::string> requests;
  std::vector<std::string> reports;
  Prizes prizes;
};

TEST_F(LeaderboardManagerTest, UntilAStatusIsReadItAnswersFalseReportsNothingAndRemindsOfNothing) {
  // A reminder left from earlier, which must outlive a failed load.
  NotificationManager::CreateNotification("LEADERBOARD_1", "", "", *DateTime::From(2026, 6, 9));
  SignInWithGoogle();
  StartManager();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(":HTTP Error: HTTP 503")));

  EXPECT_FALSE(Manager::IsInit());
  EXPECT_FALSE(Manager::LeaderboardIsWork() || Manager::LeaderboardIsBreak() ||
               Manager::LeaderboardIsAwaitStart());
  Manager::AddCompetition(50);
  Step(3);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_THAT(Reminders(), ElementsAre("LEADERBOARD_1")) << "the start still waits for a status";

  // Ten minutes later it asks again, and then goes on.
  status = Status("break", 60);
  StepSeconds(Manager::kRetryLoadSeconds + 1);
  EXPECT_TRUE(Manager::LeaderboardIsBreak());
  StepSeconds(5.1);  // A removal is stored with the next schedule.
  EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(LeaderboardManagerTest, ThePhasesEndWhereTheStatusSays) {
  const DateTime start = *DateTime::From(2026, 6, 1, 10);
  status = R"({"status": "in-work", "startWork": "", "startDate": "2026-06-01T10:00:00Z",
               "lifetime": {"day": 1, "hour": 2, "minute": 0, "second": 30},
               "breakTime": {"hour": 1.5}})";
  StartManager();
  ASSERT_TRUE(Manager::LeaderboardIsWork());
  EXPECT_EQ(Manager::GetTimeStartLeaderboard(), start);
  // 10:00 plus a day, two hours and 30 seconds is 12:00:30 on the next day, and the break adds 1.5
  // hours.
  EXPECT_EQ(Manager::GetTimeLifeLeaderboard().ToIso(), "2026-06-02T12:00:30");
  EXPECT_EQ(Manager::GetTimeBreakeLeaderboard().ToIso(), "2026-06-02T13:30:30");

  // `isRead` says whether the status can be read, `isInit` whether the manager then counts as
  // initialised: "resting" is read but leaves it uninitialised. The first row shows that an
  // awaited start is taken from startWork, since its startDate is no date.
  struct Case {
    std::string members;
    bool isRead;
    bool isInit;
  };
  const Case cases[] = {
      {R"("status": "await-start", "startWork": "2026-06-03T08:00:00+02:00", "startDate": "x")",
       true, true},
      {R"("status": "resting", "startDate": "2026-06-01T10:00:00")", true, false},
      {R"("status": "in-work", "startDate": "2026-13-01T10:00:00")", false, false},
      {R"("status": "in-work", "startWork": "soon", "startDate": "2026-06-01T10:00:00")", false,
       false},
      {R"("status": "in-work")", false, false},
      {R"("startDate": "2026-06-01T10:00:00")", false, false},
  };
  for (const Case& each : cases) {
    status = "{" + each.members + "}";
    const auto manager = Manager::Instance();
    manager->StartRoutine(manager->IELoadLeaderbard());
    Step(2);
    EXPECT_EQ(Manager::IsInit(), each.isInit) << each.members;
    if (!each.isRead) {
      EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("status cannot be read")))
          << each.members;
    }
    // Ends the wait for a retry after a failed load, which could otherwise run into the next case.
    manager->StopAllRoutines();
  }
  status = "{" + cases[0].members + "}";
  Manager::Instance()->StartRoutine(Manager::Instance()->IELoadLeaderbard());
  Step(2);
  // 08:00 at +02:00 is 06:00 UTC.
  EXPECT_EQ(Manager::GetTimeStartLeaderboard().ToIso(), "2026-06-03T06:00:00");
}

TEST_F(LeaderboardManagerTest, TheRemindersComeForAnEndWithinTwoDaysAtADayAndTwoFromNow) {
  // 47 hours are left, just under the two-day limit. The reminders are due 24 and 48 hours from
  // now, not before the end.
  status = Status("in-work", 0, 47);
  StartManager();
  EXPECT_THAT(Reminders(), ElementsAre("LEADERBOARD_1", "LEADERBOARD_2"));
  std::vector<std::string> dues;
  for (const Notification& each :
       engine::FromJson<AllNotifications>(engine::GetPreferences().GetString("ALL_NOTIFICATION"))
           .data) {
    if (each.idSender.starts_with("LEADERBOARD")) dues.push_back(each.Due().ToIso());
  }
  EXPECT_THAT(dues, ElementsAre(NotificationManager::GetNotificationTimeOffset(24).ToIso(),
                                NotificationManager::GetNotificationTimeOffset(48).ToIso()));

  NotificationManager::RemoveNotification("LEADERBOARD_1");
  NotificationManager::RemoveNotification("LEADERBOARD_2");
  // 50 hours is past the limit, and the earlier reminders were removed first, so a reminder found
  // below would be a new one.
  Manager::Instance()->AddNotification(core::TimeTick::Now() + engine::TimeSpan::FromHours(50));
  StepSeconds(5.1);
  EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(LeaderboardManagerTest, TheEndOfAPhaseReadsTheStatusAgain) {
  // An hour's work that began 3590 seconds ago has 10 seconds left, and passing 11 ends it.
  status = Status("in-work", 3600 - 10, 1);
  StartManager();
  ASSERT_TRUE(Manager::LeaderboardIsWork());
  const auto reads = [&] { return std::ranges::count(requests, "GET /api/public/leaderboards"); };
  EXPECT_EQ(reads(), 1);

  status = Status("break", 0);
  tests::PlayerTest::PassSeconds(11);
  StepSeconds(1.1);
  Step(3);
  EXPECT_EQ(reads(), 2);
  EXPECT_TRUE(Manager::LeaderboardIsBreak());
  StepSeconds(5);
  EXPECT_EQ(reads(), 2) << "a break that has just begun lasts";
}

TEST_F(LeaderboardManagerTest, OnlyASignedInPlayerReportsGoldAndOnlyWhileTheWorkIsOn) {
  status = Status("in-work", 60);
  StartManager();
  Manager::AddCompetition(40);
  Step(3);
  EXPECT_THAT(reports, IsEmpty()) << "a guest";

  SignInWithGoogle();
  Step(3);
  Manager::AddCompetition(40);
  Step(3);
  // One report, so the 40 earned as a guest is not sent later.
  EXPECT_THAT(reports, ElementsAre(R"(Bearer secret-token {"amountMoney":40})"));

  status = Status("break", 60);
  // After a status has been read, a stop does not load again by itself, so the routine is started
  // by hand.
  Manager::StopLeaderboard();
  Manager::Instance()->StartRoutine(Manager::Instance()->IELoadLeaderbard());
  Step(3);
  Manager::AddCompetition(40);
  Step(3);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(LeaderboardManagerTest, AStopBeforeTheStatusIsReadStartsAgainButOneAfterItDoesNot) {
  StartManager();
  log.TakeErrors();
  Manager::StopLeaderboard();
  Step(3);
  // The failed first read and the one that the stop started.
  EXPECT_EQ(std::ranges::count(requests, "GET /api/public/leaderboards"), 2);
  log.TakeErrors();

  status = Status("in-work", 60);
  // No status has been read yet, so this stop loads a third time, and succeeds. The next one finds
  // a status and adds no fourth.
  Manager::StopLeaderboard();
  Step(3);
  ASSERT_TRUE(Manager::LeaderboardIsWork());
  // Stopped while it waits for a location, the prize check waits no more.
  Send("PRESENTS_COMPETITION_3");
  Manager::StopLeaderboard();
  Load();
  ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  Step(2);
  EXPECT_THAT(prizes.shown, IsEmpty());
  EXPECT_EQ(std::ranges::count(requests, "GET /api/public/leaderboards"), 3);
}

TEST_F(LeaderboardManagerTest, EachCheckHandsOutThePrizeOfTheFirstReadableUnreadLetter) {
  Send("Hello");
  Send("PRESENTS_COMPETITION_");
  Send("PRESENTS_COMPETITION_-4");
  Send("PRESENTS_COMPETITION_2");
  Send("PRESENTS_COMPETITION_5");
  status = Status("in-work", 60);
  StartManager();
  EXPECT_THAT(prizes.shown, IsEmpty()) << "not before a location has loaded";
  Load();
  ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  Step(2);
  // The first letter is no prize and the next two name no valid place, so the fourth gives 2. It
  // is then read, and the second check goes on to 5.
  EXPECT_THAT(prizes.shown, ElementsAre(2));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("\"PRESENTS_COMPETITION_\" names no place"),
                          HasSubstr("\"PRESENTS_COMPETITION_-4\" names no place")));

  // The check reads the stored letter itself, so that its prize is not handed out again.
  const core::Mail& mail = session::SaveManager::GetData().Mail();
  EXPECT_TRUE(mail[3]->IsRead());
  EXPECT_FALSE(mail[4]->IsRead());
  Manager::CheckLeaderboardReward();
  Step(2);
  EXPECT_THAT(prizes.shown, ElementsAre(2, 5));
  // Drops whatever the second check logged about the two malformed letters.
  log.TakeErrors();
}

}  // namespace
}  // namespace online
