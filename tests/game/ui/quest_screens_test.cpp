/*
 * Runs the quest box, the quest log menu and the reward windows inside a real menu host, with
 * quests made for the test. Quests are written to the log and built by the factory, then handed to
 * the screens in one of two ways: through the static QuestsManager, whose updates the HUD follows,
 * or straight to a group, an entry or the description. Menus are opened and closed by events, and
 * a few steps must pass before their nodes are looked up. The log is shared state, so the tests
 * read it back to see what tracking or deleting has done.
 */
#include "engine/assets/assets.h"
#include "engine/dialogue/dialogue.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_quest.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/menus/mail/reward_menu.h"
#include "game/ui/menus/quest_log/quest_description.h"
#include "game/ui/menus/quest_log/quest_view.h"
#include "game/ui/menus/quest_log/quests_menu.h"
#include "game/ui/screens/hud/quests/quests_view.h"
#include "tests/game/player/player_test.h"
#include "tests/game/puzzles/test_station.h"

namespace ui {
namespace {

using core::EventBus;
using core::QuestGroup;
using Group = ui::QuestGroup;
using engine::Ref;
using quests::Quest;
using quests::QuestsManager;
using testing::ElementsAre;

// Holds the menu host and the quest settings for the tests, with helpers that look nodes up by
// path below the host.
class QuestScreens : public tests::PlayerTest {
 protected:
  // The host is a member with an initialiser, so it already exists when this body creates the
  // manager and hands over the settings. The steps at the end let both start before a test begins.
  QuestScreens() {
    engine::Assets& assets = engine::GetSystem<engine::Assets>();
    assets.AddJson("quests_manager", R"({"components": [{"$type": "QuestsManager"}]})");
    engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
    // Two groups with a tab, and one without.
    assets.AddJson("quests", R"({"$type": "QuestsData", "questSettings": [
        {"name": "Main", "group": "Main", "show": true},
        {"name": "Hidden", "group": "Hidden"},
        {"name": "Global", "group": "Global", "show": true}]})");
    QuestsManager::SetQuestsData(engine::LoadAsset<quests::QuestsData>("quests"));
    Step(2);
  }
  // The settings are held statically and would outlive the test, so they are taken away again
  // here.
  ~QuestScreens() override { QuestsManager::SetQuestsData(nullptr); }

  /// A running quest of the log that asks for `items`.
  std::unique_ptr<Quest> Begin(const std::string& name, std::vector<core::FastItem> items,
                               QuestGroup group = QuestGroup::Main, std::string subgroup = "") {
    // A copy of the data goes into the log, so that fields such as Track can be set by name, but
    // the quest itself is made from the data directly.
    core::QuestDataJSON data(std::move(items), group, core::QuestType::FindItem);
    data.Subgroup = std::move(subgroup);
    engine::GetQuestLog().Add(name, name, engine::QuestState::Active);
    engine::GetQuestLog().SetField(name, "Data JSON", quests::QuestData::ToJSON(data));
    auto quest = quests::QuestFactory::Make(name, data);
    // The stages must be worked out before a test asks for the current one. The caller owns the
    // quest and has to keep it alive while a screen refers to it.
    quest->CalculateStages();
    return quest;
  }

  template <class T>
  T& Get(std::string_view path) {
    // The node must exist and hold a T: a failed expectation is reported but does not stop the
    // helper, and the reference is taken from the node next.
    const Ref<engine::Node> node = screen->Find(path);
    EXPECT_TRUE(node) << path;
    return *node->Get<T>();
  }
  /// Whether it is switched on, whether or not what holds it is.
  bool IsOn(std::string_view path) {
    const auto node = screen->Find(path);
    return node && node->IsActiveSelf();
  }
  // A missing node and a hidden one both give false. Tests that must tell them apart use Find on
  // the screen.
  bool Shows(std::string_view path) {
    const auto node = screen->Find(path);
    return node && engine::IsWidgetVisible(*node);
  }
  std::string Text(std::string_view path) { return Get<engine::Label>(path).Text(); }
  /// The names of the visible rows of the quest box.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // Rows are numbered from 1, and up to seven are looked for. A number without a node is passed
    // over.
    for (int index = 1; index < 8; ++index) {
      const std::string row = "QuestsView/Stage" + std::to_string(index);
      if (!screen->Find(row)) continue;
      // A row with a count yields its text and the count, such as "Wood 1/3", while a row without
      // one yields the text that fills the whole line.
      rows.push_back(Shows(row + "/Progress") ? Text(row + "/Text") + " " + Text(row + "/Progress")
                                              : Text(row + "/TextAll"));
    }
    return rows;
  }

  // Made before the constructor's body runs, and released after the destructor's body.
  const Ref<engine::Node> screen =
      engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
};

// A report to the manager carries a quest and a stage, and either can be null. The quest decides
// whether the box shows and under which name, and the stage decides its rows.
TEST_F(QuestScreens, TheQuestBoxFollowsTheCurrentStage) {
  const auto& box = Get<engine::FadeGroup>("QuestsView");
  EXPECT_EQ(box.Alpha(), 0) << "before any report";

  // One wood of the three asked for is carried, so the first row reads 1/3 and its bar is filled
  // to a third.
  Carried().AddItem(Stack("wood", 1));
  const auto three = Begin("1. Three", {Stack("wood", 3), Stack("stone", 2), Stack("bread", 1)});
  QuestsManager::OnUpdateQuest(three.get(), three->CurrentStage());
  Step();
  EXPECT_EQ(box.Alpha(), 1);
  EXPECT_EQ(Text("QuestsView/Name"), three->GetNameDisplay());
  ASSERT_EQ(Rows().size(), 3u);
  EXPECT_THAT(Rows()[0], testing::EndsWith("1/3"));
  EXPECT_NEAR(Get<engine::Picture>("QuestsView/Stage1/Bar/Fill").FillAmount(), 1.0f / 3, 1e-4);

  // No quest hides the box; a quest without a stage shows it with the rows that it had.
  QuestsManager::OnUpdateQuest(nullptr, nullptr);
  Step();
  EXPECT_EQ(box.Alpha(), 0);
  const auto one = Begin("2. One", {Stack("stone", 4)});
  QuestsManager::OnUpdateQuest(one.get(), nullptr);
  Step();
  EXPECT_EQ(box.Alpha(), 1);
  EXPECT_EQ(Text("QuestsView/Name"), one->GetNameDisplay());
  // The name has changed to the second quest, but the three rows of the first one stay until a
  // stage is reported.
  EXPECT_EQ(Rows().size(), 3u);

  // With a stage the rows are rebuilt: one item gives one row, and no stone is carried, hence 0/4.
  QuestsManager::OnUpdateQuest(one.get(), one->CurrentStage());
  Step();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_THAT(Rows()[0], testing::EndsWith("0/4"));
}

TEST_F(QuestScreens, ALineWithoutACountFillsTheRowAndTheDoneOnesTakeTheirColour) {
  auto& row = Get<StageView>("QuestsView/Stage");
  const engine::Color done{0, 1, 0, 1}, running{1, 1, 1, 1};
  // The row is driven directly, without a quest, so the test has to switch it on itself.
  row.GetNode().SetActive(true);
  // With no icon and an empty count, the text moves to the full-width label, and the icon's place
  // and the counted view are switched off.
  row.Init(nullptr, "Talk to Mila", "", 0, false, done, running);
  Step();
  EXPECT_TRUE(IsOn("QuestsView/Stage/TextAll"));
  EXPECT_FALSE(IsOn("QuestsView/Stage/View"));
  EXPECT_FALSE(IsOn("QuestsView/Stage/IconPlace"));

  // The same row is set up again with an icon and a count, so everything the first call switched
  // off has to come back on. The finished flag selects the first of the two colours for both
  // labels.
  row.Init(engine::LoadAsset<engine::Sprite>("ui/signs/energy"), "Wood", "3/3", 1, true, done,
           running);
  Step();
  EXPECT_FALSE(IsOn("QuestsView/Stage/TextAll"));
  EXPECT_TRUE(IsOn("QuestsView/Stage/Bar"));
  EXPECT_TRUE(IsOn("QuestsView/Stage/IconPlace"));
  EXPECT_EQ(Get<engine::Label>("QuestsView/Stage/Text").GetColor(), done);
  EXPECT_EQ(Get<engine::Label>("QuestsView/Stage/Progress").GetColor(), done);
}

// Two conditions must meet in one quest: its group is shown in the settings, and it has not been
// checked.
TEST_F(QuestScreens, TheDotWaitsForAShownQuestThatNobodyHasSeen) {
  const auto hidden = Begin("1. Hidden", {}, QuestGroup::Hidden);
  const auto seen = Begin("2. Seen", {});
  // This marks the quest as seen.
  seen->SetCheck();
  const auto fresh = Begin("3. Fresh", {});
  // The first list is empty, and the second has an unseen quest in a hidden group beside a seen
  // one in a shown group. The third adds the one quest that meets both conditions.
  const struct {
    std::vector<Ref<Quest>> quests;
    bool dot;
  } cases[] = {
      {{}, false},
      {{hidden.get(), seen.get()}, false},
      {{hidden.get(), seen.get(), fresh.get()}, true},
  };
  for (const auto& each : cases) {
    QuestsManager::OnUpdateQuests(each.quests);
    Step();
    // The difference of the two addresses is the index of the case.
    EXPECT_EQ(Shows("QuestButton/Dot"), each.dot) << "case " << &each - cases;
  }
}

TEST_F(QuestScreens, AnEmptyLogHasATabAndAGroupForEachShownSetting) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Leaderboard);
  Step(2);
  const auto& menu = Get<QuestsMenu>("QuestsMenu");
  // The settings name three groups, but Hidden lacks the show flag, so it gets neither a group nor
  // a tab.
  ASSERT_EQ(menu.Groups().size(), 2u);
  EXPECT_EQ(menu.Groups()[0]->Data().Name(), "Main");
  EXPECT_EQ(menu.Groups()[1]->Data().Name(), "Global");
  EXPECT_TRUE(Shows("QuestsMenu/GroupTab1"));
  EXPECT_TRUE(Shows("QuestsMenu/GroupTab2"));
  EXPECT_FALSE(Shows("QuestsMenu/GroupTab3"));
  EXPECT_FALSE(Shows("QuestsMenu/Description"));
  // On the tab of all, a group without entries is hidden; on its own tab it shows, empty.
  EXPECT_FALSE(Shows("QuestsMenu/Group1"));
  EXPECT_FALSE(Shows("QuestsMenu/Group2"));
  // The button is passed to be marked as selected, and the name picks the group to show. Choosing
  // Global hides the Main group and moves the mark away from the tab of all.
  Get<QuestsMenu>("QuestsMenu").ClickTypeButton(&Get<SubButtonView>("GroupTab2"), "Global");
  Step();
  EXPECT_FALSE(Shows("QuestsMenu/Group1"));
  EXPECT_TRUE(Shows("QuestsMenu/Group2"));
  EXPECT_TRUE(Shows("GroupTab2/Selected"));
  EXPECT_FALSE(Shows("AllTab/Selected"));

  EventBus::RaiseEvent(&events::IQuestsUIHandler::CloseQuests);
  Step(2);
  // Closing removes the menu's node, rather than just hiding it.
  EXPECT_FALSE(screen->Find("QuestsMenu"));
}

TEST_F(QuestScreens, AGroupHasAnEntryForEachSubgroupOfItsOwn) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  Step(2);
  auto& group = Get<Group>("QuestsMenu/Group1");
  // A and C share the subgroup "mill" although B stands between them in the list, so the grouping
  // cannot rely on neighbours.
  const auto a = Begin("1. A", {}, QuestGroup::Main, "mill");
  const auto b = Begin("2. B", {}, QuestGroup::Main, "pond");
  const auto c = Begin("3. C", {}, QuestGroup::Main, "mill");
  const auto errand = Begin("4. Errand", {}, QuestGroup::Global);
  b->SetCheck();
  // Four quests go in and two entries come out: the errand belongs to another group and is left
  // out, A and C are joined under "mill", and B is alone under "pond".
  group.Init(group.Data(), {a.get(), errand.get(), b.get(), c.get()}, {}, {});
  Step();
  ASSERT_EQ(group.Count(), 2);
  EXPECT_THAT(group.QuestViews()[0]->Quests(), ElementsAre(a.get(), c.get()));
  EXPECT_THAT(group.QuestViews()[1]->Quests(), ElementsAre(b.get()));
  // A and C are unseen, so their entry has a dot. B was checked above, so its entry has none.
  EXPECT_TRUE(IsOn("Group1/Entry1/Dot"));
  EXPECT_FALSE(IsOn("Group1/Entry2/Dot"));
}

TEST_F(QuestScreens, TheDescriptionShowsTheLinesTimerAndButtonsOfItsQuest) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  Step(2);
  auto& description = Get<QuestDescription>("QuestsMenu/Description");
  // No entry has been chosen that would open the description, so it is switched on by hand.
  description.GetNode().SetActive(true);
  Carried().AddItem(Stack("wood", 3));
  // Five items give five lines, and the same item may appear twice with different counts.
  const auto many = Begin("1. Many", {Stack("wood", 3), Stack("stone", 2), Stack("bread", 1),
                                      Stack("wood", 5), Stack("stone", 6)});
  description.UpdateView(many.get());
  Step();
  ASSERT_EQ(description.Stages().size(), 5u);
  // The three wood carried complete the first line, while no stone is carried for the second. The
  // two lines therefore start with different colour tags.
  EXPECT_THAT(description.Stages()[0]->Text(), testing::StartsWith("<color=#3E8637>"));
  EXPECT_THAT(description.Stages()[1]->Text(), testing::StartsWith("<color=#4A3728>"));
  EXPECT_FALSE(Shows("Description/Delete")) << "an authored group";
  EXPECT_FALSE(Shows("Description/RewardBlock")) << "no reward";
  EXPECT_FALSE(Shows("Description/Timer")) << "no deadline";

  // The data is built here because Begin has no way to set a deadline.
  core::QuestDataJSON data({Stack("stone", 1)}, QuestGroup::Global, core::QuestType::FindItem);
  // The deadline is kept as text, and it is taken from the game's own clock so that it lies five
  // minutes ahead for the timer too.
  data.EndTime =
      core::Utility::ConvertToString(core::TimeTick::Now() + engine::TimeSpan::FromMinutes(5));
  engine::GetQuestLog().Add("2. Errand", "", engine::QuestState::Active);
  auto errand = quests::QuestFactory::Make("2. Errand", data);
  errand->CalculateStages();
  // The same description is filled again, so the four lines that are no longer needed must be gone
  // and the parts hidden for the first quest must appear.
  description.UpdateView(errand.get());
  Step();
  EXPECT_EQ(description.Stages().size(), 1u);
  EXPECT_EQ(Shows("Description/Line1"), true);
  EXPECT_FALSE(screen->Find("Description/Line2"));
  // A quest of the Global group can be dropped by the player, unlike the one of the Main group
  // above.
  EXPECT_TRUE(Shows("Description/Delete"));
  EXPECT_TRUE(Shows("Description/Timer"));
  EXPECT_FALSE(Text("Description/TimeLeft").empty());
}

// Asks the description to track the second of two entries, and checks the result in three places:
// the log, the entries and the description's own button.
TEST_F(QuestScreens, TrackingAnEntryLeavesItTheOnlyTrackedQuest) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  Step(2);
  engine::QuestLog& log = engine::GetQuestLog();
  // Quests that ask for nothing would be over at once.
  const auto a = Begin("1. A", {Stack("stone", 9)}, QuestGroup::Main, "mill");
  const auto b = Begin("2. B", {Stack("stone", 9)}, QuestGroup::Main, "pond");
  // Both quests are made trackable, and the first starts out tracked so that there is a mark to be
  // taken away.
  for (const char* name : {"1. A", "2. B"}) log.SetField(name, "Trackable", true);
  log.SetField("1. A", "Track", true);

  auto& menu = Get<QuestsMenu>("QuestsMenu");
  auto& group = Get<Group>("QuestsMenu/Group1");
  // Handed to the group so that a request to track reaches the menu, which can then change the
  // other entries as well.
  const auto track = [&menu](Ref<QuestView> view) { menu.OnTracingQuest(view); };
  group.Init(group.Data(), {a.get(), b.get()}, {}, track);
  const Ref<QuestView> first = group.QuestViews()[0], second = group.QuestViews()[1];
  // The first entry is marked as current to match the log, where its quest is the tracked one.
  first->SetCurrentQuest(true);

  auto& description = Get<QuestDescription>("QuestsMenu/Description");
  description.GetNode().SetActive(true);
  description.Init(second, {});
  Step();
  EXPECT_TRUE(Shows("Description/Track"));
  description.OnTracking();
  Step();
  EXPECT_FALSE(log.Field("1. A", "Track").AsBool());
  EXPECT_TRUE(log.Field("2. B", "Track").AsBool());
  EXPECT_FALSE(first->IsTracked());
  EXPECT_TRUE(second->IsTracked());
  // The quest shown is tracked now, so there is nothing left for the button to do.
  EXPECT_FALSE(Shows("Description/Track"));
}

// The description can outlast the entry it was opened from. The quest object stays alive here, so
// what is tested is the loss of the entry alone.
TEST_F(QuestScreens, TrackingAnEntryThatTheListHasDroppedChangesNothing) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  Step(2);
  const auto a = Begin("1. A", {Stack("stone", 9)}, QuestGroup::Main, "mill");
  // The quest may be tracked, so a Track field that stays false comes from the dropped entry and
  // not from the quest.
  engine::GetQuestLog().SetField("1. A", "Trackable", true);
  auto& group = Get<Group>("QuestsMenu/Group1");
  group.Init(group.Data(), {a.get()}, {}, [](Ref<QuestView>) {});
  auto& description = Get<QuestDescription>("QuestsMenu/Description");
  description.GetNode().SetActive(true);
  description.Init(group.QuestViews()[0], {});
  Step();
  // An empty list removes the entry that the description was given.
  group.Init(group.Data(), {}, {}, [](Ref<QuestView>) {});  // The log changed under the screen.
  Step();
  description.OnTracking();
  EXPECT_FALSE(engine::GetQuestLog().Field("1. A", "Track").AsBool());
}

// Covers the time between the first tap on Delete and the end of the fade, when the description
// and the entry can still be reached although the quest is gone.
TEST_F(QuestScreens, AnErrandDroppedWithTwoTapsIsDroppedOnce) {
  EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  Step(2);
  // Not const, because the quest is released halfway through the test.
  auto errand = Begin("1. Errand", {Stack("stone", 9)}, QuestGroup::Global);
  auto& group = Get<Group>("QuestsMenu/Group1");
  const auto settings = QuestsManager::GetQuestsData()->QuestSettings();
  // The first group was built for Main and would leave out an errand, so it is given the Global
  // setting instead.
  const auto global = std::ranges::find(settings, QuestGroup::Global, &quests::QuestSetting::Group);
  ASSERT_NE(global, settings.end());
  group.Init(*global, {errand.get()}, {}, [](Ref<QuestView>) {});
  auto& description = Get<QuestDescription>("QuestsMenu/Description");
  description.GetNode().SetActive(true);
  description.Init(group.QuestViews()[0], {});
  Step();
  ASSERT_TRUE(Shows("Description/Delete"));
  description.Delete();
  // The button goes within the call itself, with no step in between, so that a second tap does not
  // find it.
  EXPECT_FALSE(Shows("Description/Delete"));
  errand.reset();  // The rebuild lets the quest go, while the description fades out.
  // The quest has been destroyed by now, so this call and the click after it must get by without
  // it.
  description.Delete();
  group.QuestViews()[0]->OnClick();  // Its entry is still there to be tapped.
  Step();
  EXPECT_FALSE(engine::GetQuestLog().Contains("1. Errand"));
}

TEST_F(QuestScreens, ARewardShowsEachStackAndAnyEnergyOnceTheConversationIsOver) {
  // The stacks come first in the order given, and energy follows as a last entry when it is above
  // zero. With 15 energy the entries are x2, x1, x15, while -3 adds none.
  const struct {
    std::vector<core::FastItem> items;
    int energy;
    std::vector<std::string> entries;
  } cases[] = {
      {{Stack("wood", 2), Stack("stone", 1)}, 0, {"x2", "x1"}},
      {{Stack("wood", 2), Stack("stone", 1)}, 15, {"x2", "x1", "x15"}},
      {{}, 10, {"x10"}},
      {{Stack("wood", 4)}, -3, {"x4"}},
  };
  for (const auto& each : cases) {
    // The conversation has to start before the reward is raised, or the menu would open at once.
    EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
    EventBus::RaiseEvent(&events::IRewardUIHandler::ShowReward, each.items, each.energy);
    // These steps give the menu time to appear, so that its absence means it is being held back.
    Step(3);
    EXPECT_FALSE(screen->Find("RewardMenu")) << "held back while they talk";
    EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
    Step(2);
    ASSERT_TRUE(Shows("RewardMenu/Collect")) << "case " << &each - cases;
    std::vector<std::string> entries;
    for (const auto& entry : Get<RewardMenu>("RewardMenu").Entries()) {
      entries.push_back(entry->GetNode().Find("CountText")->Get<engine::Label>()->Text());
    }
    EXPECT_EQ(entries, each.entries) << "case " << &each - cases;
    // The menu is closed before the next case, so each case opens a new one and its entries do not
    // mix with the last.
    EventBus::RaiseEvent(&events::IRewardUIHandler::CloseReward);
    Step(2);
    EXPECT_FALSE(screen->Find("RewardMenu"));
  }
}

// A reward can be held back for two reasons, a puzzle in use and a conversation, and both must be
// over before it shows.
TEST_F(QuestScreens, ARewardWaitsUntilThePlayerHasLeftThePuzzle) {
  const Ref<player::PlayerController> player = SpawnPlayer();
  engine::GetSystem<engine::Assets>().AddJson("station", std::string(puzzles::kTestStation));
  const auto station =
      engine::LoadAsset<engine::Node>("station")->Instantiate()->Get<puzzles::PuzzleObject>();
  // This puts the player at the puzzle before the reward is raised.
  station->OnInteractive(player);
  EventBus::RaiseEvent(&events::IRewardUIHandler::ShowReward,
                       std::vector<core::FastItem>{Stack("wood", 2)}, 0);
  Step(5);
  EXPECT_FALSE(screen->Find("RewardMenu")) << "held back while the player is at the board";
  // Leaving during a conversation still waits for its end.
  EventBus::RaiseEvent(&events::IDialogueUIHandler::ShowDialogue);
  // The puzzle is left while the conversation is still on, so one reason ends and the other
  // remains.
  station->Exit();
  Step(3);
  EXPECT_FALSE(screen->Find("RewardMenu"));
  EventBus::RaiseEvent(&events::IDialogueUIHandler::CloseDialogue);
  Step(2);
  // The reward was raised just once, before all of this, so it must have been kept until now.
  EXPECT_TRUE(Shows("RewardMenu/Collect"));
}

TEST_F(QuestScreens, ALeaderboardRewardShowsThePlaceAndThePrizes) {
  EventBus::RaiseEvent(&events::ILeaderboardRewardHandler::ShowLeaderboardReward, 3,
                       std::vector<core::FastItem>{Stack("wood", 5)});
  Step(2);
  // The place is shown as a bare number, and the single stack gives one entry.
  EXPECT_EQ(Text("LeaderboardRewardMenu/Position"), "3");
  EXPECT_EQ(Get<LeaderboardRewardMenu>("LeaderboardRewardMenu").Entries().size(), 1u);
}

}  // namespace
}  // namespace ui
