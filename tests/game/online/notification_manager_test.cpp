/*
 * Drives the reminders with a device clock that the tests set, and checks them in three places:
 * the titles shown on a fake device, the list stored in the preferences, and the schedule kept in
 * the data folder. Steps let the manager do its work, while jumps of the clock make reminders due.
 * A restart is played by destroying the manager's node and spawning another, with the preferences
 * left as they were.
 */
#include "game/online/notifications/notification_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/device.h"
#include "engine/platform/services/notice_schedule.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using engine::DateTime;
using online::NotificationManager;
using testing::ElementsAre;

struct NoticeBoard : engine::Device {
  void ShowNotice(const std::string& title, const std::string&) override { shown.push_back(title); }
  std::vector<std::string> shown;
};

struct NotificationManagerTest : WorldTest {
  NotificationManagerTest() { SetClock("10:25:07"); }
  // The device clock is global, so a time left set here would reach the tests that run after this
  // one.
  ~NotificationManagerTest() override { engine::SetDeviceClock(std::nullopt); }

  static void SetClock(const std::string& time) {
    engine::SetDeviceClock(DateTime::FromIso("2026-06-01T" + time));
  }

  engine::Ref<engine::Node> StartManager() {
    const auto node =
        Spawn(R"({"components": [{"$type": "BundlesManager"}, {"$type": "NotificationManager"}]})");
    Step();
    return node;
  }

  // The sender doubles as the title, so the titles on the board and the stored senders can be
  // compared by the same names.
  static void Remind(const std::string& sender, double afterSeconds) {
    NotificationManager::CreateNotification(sender, sender, "",
                                            engine::DeviceNow().AddSeconds(afterSeconds));
  }

  // Leaves out the CONTINUE_GAME_ entries, which no test here creates, so that the lists hold only
  // what Remind added.
  static std::vector<std::string> StoredSenders() {
    const std::string json = engine::GetPreferences().GetString("ALL_NOTIFICATION");
    std::vector<std::string> senders;
    for (const auto& each : engine::FromJson<online::AllNotifications>(json).data) {
      if (!each.idSender.starts_with("CONTINUE_GAME_")) senders.push_back(each.idSender);
    }
    return senders;
  }
};

// A day is added, and then the time moves to the hour of 19 with its minutes and seconds kept:
// 10:25:07 becomes 19:25:07 on the 2nd. From 19:00:00 on, that hour counts as past, so 20:10:00
// gives 19:10:00 on the 3rd.
TEST_F(NotificationManagerTest, RemindersComeInTheEvening) {
  const std::pair<std::string, std::string> cases[] = {
      {"10:25:07", "2026-06-02T19:25:07"},
      {"18:59:30", "2026-06-02T19:59:30"},
      {"19:00:00", "2026-06-03T19:00:00"},
      {"20:10:00", "2026-06-03T19:10:00"},
  };
  for (const auto& [now, due] : cases) {
    SetClock(now);
    EXPECT_EQ(NotificationManager::GetNotificationTimeOffset(24).ToIso(), due);
  }
}

TEST_F(NotificationManagerTest, ShowsTheNewestOfCloseRemindersOnceAndForgetsThemAtTheNextStart) {
  auto board = std::make_unique<NoticeBoard>();
  // Stays valid after the move below, which hands over the pointer and leaves the board where it
  // is.
  const std::vector<std::string>& shown = board->shown;
  engine::ProvideSystem<engine::Device>(std::move(board));
  const auto manager = StartManager();

  Remind("kiln", 100);
  Remind("bed", 130);
  Remind("well", 300);
  Remind("mine", 400);
  // Replaces the earlier reminder of the same sender: well moves from 10:30:07 to 12:55:07, so it
  // is not yet due at 11:00:00.
  Remind("well", 9000);
  StepSeconds(5.1);
  NotificationManager::RemoveNotification("mine");
  SetClock("11:00:00");
  StepSeconds(11);
  // Both kiln (10:26:47) and bed (10:27:17) are due by now, but only the later one is shown. Both
  // stay stored until the next start.
  EXPECT_THAT(shown, ElementsAre("bed"));
  EXPECT_THAT(StoredSenders(), ElementsAre("kiln", "bed", "well"));

  manager->DestroyNow();
  StartManager();
  StepSeconds(5.1);
  EXPECT_THAT(StoredSenders(), ElementsAre("well"));
  // The one is well; the other seven were not asked for by Remind.
  EXPECT_EQ(engine::GetSystem<engine::NoticeSchedule>().Scheduled().size(), 1u + 7u);
}

TEST_F(NotificationManagerTest, AnUnreadableListIsEmpty) {
  engine::GetPreferences().SetString("ALL_NOTIFICATION", R"({"data": [{"id")");
  StartManager();
  Remind("bed", 60);
  EXPECT_THAT(engine::GetPreferences().GetString("ALL_NOTIFICATION"),
              testing::StartsWith(R"({"data":[{"id":0,"idSender":"bed","title":"bed","text":"",)"));
}

TEST_F(NotificationManagerTest, TheScheduleOutlastsARunButShowsNothingLate) {
  UseDataFolder(folder.Path());
  {
    engine::NoticeSchedule earlier;
    earlier.Schedule({.id = 1, .due = "2026-06-01T11:00:00"});
    earlier.Schedule({.id = 2, .due = "2026-06-01T13:00:00"});
  }
  SetClock("12:00:00");
  const engine::NoticeSchedule later;
  EXPECT_TRUE(later.IsDelivered(1));
  EXPECT_THAT(later.Scheduled(), ElementsAre(testing::Field(&engine::Notice::id, 2)));
}

}  // namespace
}  // namespace tests
