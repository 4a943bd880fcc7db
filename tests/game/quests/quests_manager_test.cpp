/*
 * Runs the quest manager in a loaded level and checks which quests it keeps running, which one is
 * current, and what it tells the screens and the save. Tests write entries to the quest log, let
 * frames pass, and then look at the manager's lists and at what the recorder heard. The waiting
 * matters: a change to the log is taken in by a rebuild at the end of the following frame, and the
 * announcement of the current quest comes in a pass after that. Entries take their data either
 * from a JSON record or, by number, from a quest asset registered with the manager beforehand.
 */
#include "game/quests/quests_manager.h"

#include <fstream>

#include "engine/dialogue/dialogue.h"
#include "engine/platform/file_writer.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/events/target.h"
#include "game/objects/interactive_object.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "game/quests/quest_target.h"
#include "game/quests/quest_utility.h"
#include "game/quests/stages/stage_quest.h"
#include "game/session/save_manager.h"
#include "game/ui/menus/quest_log/quest_view.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"
#include "game/world/locations/location_manager.h"
#include "tests/game/quests/quest_level_test.h"

namespace quests {
namespace {

using core::QuestGroup;
using core::QuestType;
using engine::QuestState;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

/// Hears what the manager tells the screens.
struct Screens : engine::Object,
                 events::IGlobalMessageUIHandler,
                 events::ITrakerHandler,
                 events::ITargetUIHandler,
                 events::IRandomQuestUpdateHandler {
  void ShowMessage(Ref<engine::Sprite>, std::string_view) override {}
  void ShowNewQuestMessage(std::string_view nameQuest) override {
    newQuests.emplace_back(nameQuest);
  }
  void AddItemMessage(Ref<core::Item>, int) override {}
  void RemoveItemMessage(Ref<core::Item>, int) override {}
  void AddRelationMessage(Ref<engine::Sprite>, std::string_view, int) override {}
  void RemoveRelationMessage(Ref<engine::Sprite>, std::string_view, int) override {}
  void AddEnergyMessage(int) override {}
  void RemoveEnergyMessage(int) override {}

  void OnShow(Ref<engine::Node>) override {}
  void OnShow(Ref<objects::BuildZone>) override {}
  void OnHide() override { ++arrowHidden; }

  void ShowTarget(const events::Target&) override {}
  void UpdateTarget(const events::Target&) override {}
  // Keeps the ID, not the target, so it can be checked after the quest that owned the target has
  // gone.
  void HideTarget(const events::Target& target) override { hiddenTargets.push_back(target.ID); }
  void HideEmptyTarget() override {}
  void ShowQuestTarget(const QuestTarget&) override {}
  void HideQuestTarget(const QuestTarget&) override {}

  void UpdateQuests() override { ++boardRefreshes; }

  std::vector<std::string> newQuests, hiddenTargets;
  int arrowHidden = 0;
  int boardRefreshes = 0;
};

// Counts the manager's rebuilds and keeps what its two callbacks pass on. Quests are kept by name,
// since a rebuild may destroy the quest behind a reference and leave it null.
class QuestsManagerTest : public tests::QuestLevelTest {
 protected:
  QuestsManagerTest() {
    core::EventBus::Subscribe(&screens);
    QuestsManager::OnUpdateQuests.Add(&screens, [this](const std::vector<Ref<Quest>>& active) {
      ++rebuilds;
      lastActive = Names(active);
    });
    QuestsManager::OnUpdateQuest.Add(&screens, [this](Ref<Quest> quest, Ref<StageQuest>) {
      // The callback comes with a null quest when there is none to follow, and "none" records that
      // call.
      announced.push_back(quest ? quest->Name() : "none");
    });
  }

  static std::vector<std::string> Names(const std::vector<Ref<Quest>>& quests) {
    std::vector<std::string> names;
    for (const Ref<Quest>& quest : quests) names.push_back(quest->Name());
    return names;
  }
  static std::vector<std::string> Active() { return Names(QuestsManager::AllActiveQuests()); }
  // Empty when no quest is current, so a test can compare names without checking for null first.
  static std::string Current() {
    const Ref<Quest> quest = QuestsManager::CurrentQuest();
    return quest ? quest->Name() : "";
  }

  /// A generated record that waits for its hand-in, so that it keeps running.
  static core::QuestDataJSON Waiting(QuestGroup group = QuestGroup::Side, std::string subgroup = "",
                                     int priority = 0) {
    // Nobody talks to Mila in these tests, so the quest does not complete by itself. A subgroup
    // matters when several are enlisted, as quests that share one compete for a place.
    core::QuestDataJSON data(group, QuestType::TalkNPC);
    data.LocationID = kPlace;
    data.ConversantName = "Mila";
    data.Subgroup = std::move(subgroup);
    data.Priority = priority;
    return data;
  }
  // Adds an active entry and then fills in its fields. The rebuild comes a frame later, so it
  // finds them complete. Called again with the same name, it makes a new entry, not an edit of the
  // old one.
  static void Enlist(const std::string& name, const core::QuestDataJSON& data,
                     bool isTracked = false) {
    Log().Add(name, name + "Text", QuestState::Active);
    Log().SetField(name, "Data JSON", QuestData::ToJSON(data));
    Log().SetField(name, "Trackable", isTracked);
    Log().SetField(name, "Track", isTracked);
  }

  /// Enters the place and waits for the first rebuild, and for any that it asks for.
  void Begin() {
    Enter();
    ASSERT_TRUE(StepUntil([&] { return rebuilds > 0; }));
    Settle();
  }
  /// Lets the rebuilds that are asked for run, and the stepping passes after them.
  void Settle() { StepSeconds(1.5); }

  /// Counts the rebuilds that one batch of changes leads to, frame by frame.
  std::vector<int> RebuildsPerFrame(int frames) {
    std::vector<int> counts;
    for (int frame = 0; frame < frames; ++frame) {
      // Taken anew each frame, so an entry of the result is what that frame alone added.
      const int before = rebuilds;
      Step();
      counts.push_back(rebuilds - before);
    }
    return counts;
  }

  Screens screens;
  int rebuilds = 0;
  std::vector<std::string> lastActive;
  std::vector<std::string> announced;
};

TEST_F(QuestsManagerTest, ManyChangesInAFrameMakeOneRebuildAtTheEndOfTheNext) {
  Begin();
  Enlist("Wood", Waiting(QuestGroup::Side, "wood"));
  Enlist("Stone", Waiting(QuestGroup::Side, "stone"));
  Log().SetState("Wood", QuestState::ReturnToNPC);
  // Two entries with their fields and a change of state came in one batch. The first frame
  // rebuilds nothing and the second rebuilds once.
  EXPECT_THAT(RebuildsPerFrame(2), ElementsAre(0, 1));
  // "Wood" has moved on to ReturnToNPC and still counts as active.
  EXPECT_THAT(Active(), ElementsAre("Wood", "Stone"));
  EXPECT_THAT(screens.newQuests, ElementsAre("Wood", "Stone"));
}

TEST_F(QuestsManagerTest, OneQuestOfASubgroupJoinsAndOneThatRunsStays) {
  Begin();
  // By group, then priority, then the order of the log.
  Enlist("Late side", Waiting(QuestGroup::Side, "chain", 0));
  Enlist("Main, low", Waiting(QuestGroup::Main, "chain", 5));
  Enlist("Main, high", Waiting(QuestGroup::Main, "chain", 1));
  // Ties with the entry before it in group and priority, so the order of the log decides and this
  // one has to wait.
  Enlist("Main, high too", Waiting(QuestGroup::Main, "chain", 1));
  Enlist("Alone", Waiting(QuestGroup::Main, "other", 9));
  Settle();
  // Four entries share "chain". Main goes before Side, 1 before 5, and the earlier of the two
  // equals wins. "Alone" has a subgroup to itself, so its priority of 9 keeps it from nothing.
  EXPECT_THAT(Active(), ElementsAre("Main, high", "Alone"));

  // A newcomer that sorts first does not push out the one that runs: both run.
  Enlist("Global", Waiting(QuestGroup::Global, "chain"));
  Settle();
  // Being first in the order earns the newcomer a place, but costs the running quest nothing.
  EXPECT_THAT(Active(), ElementsAre("Global", "Main, high", "Alone"));
  // Until the one that runs has gone.
  Log().SetState("Main, high", QuestState::Success);
  Settle();
  // "Main, high too" still waits, because "Global" now holds the chain.
  EXPECT_THAT(Active(), ElementsAre("Global", "Alone"));
}

TEST_F(QuestsManagerTest, TheNextQuestOfTheChainBecomesCurrentWithoutAMessage) {
  // Visits to a gate that nobody makes, so that both keep running.
  Add("quests/Second", R"("$type": "QuestData", "id": 2, "nameQuest": "Second",
      "subgroup": "story", "questType": "Trigger", "triggersGlobalID": "GATE", "countVisit": 1)");
  Add("quests/First", R"("$type": "QuestData", "id": 1, "nameQuest": "First",
      "subgroup": "story", "questType": "Trigger", "triggersGlobalID": "GATE", "countVisit": 1,
      "nextQuestInSubgroup": "quests/Second")");
  Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/First", "quests/Second"])");
  // Registered before the first rebuild, which needs it to find the quests that the log names by
  // "Data ID".
  QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("quests"));
  Log().Add("First", "", QuestState::Active);
  Log().SetField("First", "Data ID", 1);
  // Unassigned entries do not run, so "First" has the story to itself for now.
  Log().Add("Second", "", QuestState::Unassigned);
  Log().SetField("Second", "Data ID", 2);
  Enlist("Errand", Waiting(QuestGroup::Side, "errand"));
  Begin();
  EXPECT_THAT(Active(), ElementsAre("First", "Errand"));
  EXPECT_EQ(Current(), "First");
  // Nobody asked for tracking here: the manager turned it on for the quest it made current.
  EXPECT_TRUE(Log().IsTrackingEnabled("First"));
  EXPECT_THAT(screens.newQuests, IsEmpty());  // Not at the first rebuild.

  // The chain goes on as the first succeeds, and a side quest turns up meanwhile; the player
  // follows the story without being told, and hears of the side quest.
  Log().SetState("First", QuestState::Success);
  Log().SetState("Second", QuestState::Active);
  Enlist("Detour", Waiting(QuestGroup::Side, "detour"));
  Settle();
  EXPECT_THAT(Active(), ElementsAre("Second", "Errand", "Detour"));
  EXPECT_EQ(Current(), "Second");
  EXPECT_TRUE(Log().IsTrackingEnabled("Second"));
  EXPECT_FALSE(Log().Field("First", "Track").AsBool());
  // "Second" joined in the same rebuild but is missing here, as the next quest of the followed
  // chain.
  EXPECT_THAT(screens.newQuests, ElementsAre("Detour"));

  // A tracked quest takes over from the current one.
  QuestUtility::SetTracking("Detour");
  Log().SetState("Detour", QuestState::Active);
  Settle();
  EXPECT_EQ(Current(), "Detour");
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), "Detour");
}

TEST_F(QuestsManagerTest, AStepAskedForRightAfterAChangeWaitsForTheRebuild) {
  Enlist("Running", Waiting(QuestGroup::Main), true);
  Begin();
  Enlist("Errand", Waiting(QuestGroup::Side, "errand"));
  Step();  // The rebuild is pending now.
  // Counted before either request, so that the check at the end sees an announcement made since.
  const std::size_t before = announced.size();
  // Both requests arrive around the pending rebuild, one before its frame and one after. Neither
  // may cancel it or push it back beyond the second allowed below.
  QuestsManager::UpdateQuests();
  Step();
  QuestsManager::UpdateCurrentQuest();
  ASSERT_TRUE(StepUntil([&] { return lastActive.size() == 2; }, 1));
  EXPECT_THAT(lastActive, ElementsAre("Running", "Errand"));
  // The rebuild also puts the log into the save data, so the new entry has to be there already.
  EXPECT_NE(session::SaveManager::GetData().Quests().Value().find("Errand"), std::string::npos);
  // And the pass still runs afterwards.
  Settle();
  ASSERT_GT(announced.size(), before);
  EXPECT_EQ(announced.back(), "Running");
}

TEST_F(QuestsManagerTest, AnEntryAddedAgainUnderItsNameGetsANewQuest) {
  Begin();
  Enlist("1. Errand", Waiting(), true);
  Settle();
  // This reference does not own the quest: it turns null when the manager destroys it, which is
  // how the replacement is noticed below.
  const Ref<Quest> old = QuestsManager::CurrentQuest();
  ASSERT_NE(old, nullptr);
  ASSERT_EQ(old->Name(), "1. Errand");

  // Between two rebuilds, as a generated quest takes the place of another.
  QuestsManager::Delete("1. Errand");
  core::QuestDataJSON find(QuestGroup::Global, QuestType::FindItem);
  find.Items = {Stack("stone", 3)};
  Enlist("1. Errand", find, true);
  Settle();
  EXPECT_EQ(old, nullptr);
  // Mila belongs to the first record, so her target in this list shows that the old quest cleaned
  // up on its way out.
  EXPECT_THAT(screens.hiddenTargets, testing::Contains("Mila"));
  ASSERT_THAT(Active(), ElementsAre("1. Errand"));
  const Ref<Quest> renewed = QuestsManager::CurrentQuest();
  ASSERT_EQ(renewed->QuestData().Items.size(), 1u);
  EXPECT_EQ(renewed->QuestData().Items[0].Count(), 3);
  // The new entry keeps its tracking.
  EXPECT_TRUE(Log().IsTrackingEnabled("1. Errand"));

  // The same record added again is a new entry too; an untouched one keeps its quest.
  Enlist("1. Errand", find, true);
  Settle();
  EXPECT_EQ(renewed, nullptr);
  const Ref<Quest> kept = QuestsManager::CurrentQuest();
  Log().SetState("1. Errand", QuestState::Active);
  Settle();
  EXPECT_EQ(QuestsManager::CurrentQuest(), kept);
  // Two null references would be equal, so the comparison above needs this to mean anything.
  EXPECT_NE(kept, nullptr);
}

TEST_F(QuestsManagerTest, AnEmptyLogHidesTheArrowAndStillSaves) {
  // A dialogue variable that belongs to no quest, so finding it in the save shows that the
  // dialogue state is stored even with an empty log.
  engine::GetDialogue().SetVariable("Lamps lit", 3);
  Begin();
  EXPECT_THAT(lastActive, IsEmpty());
  EXPECT_EQ(Current(), "");
  // At least once, since every pass without a quest may hide the arrow again.
  EXPECT_GE(screens.arrowHidden, 1);
  ASSERT_FALSE(announced.empty());
  EXPECT_EQ(announced.back(), "none");
  EXPECT_NE(session::SaveManager::GetData().Quests().Value().find("Lamps lit"), std::string::npos);
  // And written out, a second later.
  const auto written = [&] {
    engine::FileWriter::FinishAll();  // The file is written off the frame, however slow the disk.
    std::ifstream file(folder.Path() / "Game.txt");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    return text.find("Lamps lit") != std::string::npos;
  };
  // Reads the file again while stepping, as the writing follows the change in the save data by
  // about a second.
  EXPECT_TRUE(StepUntil(written, 3));
}

TEST_F(QuestsManagerTest, AQuestWhoseDeadlineHasPassedIsDeletedAtTheNextTick) {
  Begin();
  const engine::DateTime now = core::TimeTick::Now();
  // A deadline as text, so many hours from now; below zero it has passed. For instance, -0.01 is
  // 36 seconds ago.
  const auto due = [&](double hours) {
    return core::Utility::ConvertToString(now + engine::TimeSpan::FromHours(hours));
  };
  struct Case {
    std::string name;
    QuestGroup group;
    std::string endTime;
    bool stays;
  };
  const std::vector<Case> cases = {
      {"Late side", QuestGroup::Side, due(-1), false},
      {"Late order", QuestGroup::OrderNPC, due(-0.01), false},
      {"Early side", QuestGroup::Side, due(2), true},
      {"Without end", QuestGroup::Side, "", true},
  };
  for (const Case& each : cases) {
    // The name serves as the subgroup, so all four run at once and none is held back by another.
    core::QuestDataJSON data = Waiting(each.group, each.name);
    data.EndTime = each.endTime;
    Enlist(each.name, data);
  }
  const int refreshes = screens.boardRefreshes;
  // A rebuild, and a tick once the quests run.
  StepSeconds(1.2);
  for (const Case& each : cases) {
    EXPECT_EQ(Log().Contains(each.name), each.stays) << each.name;
  }
  EXPECT_EQ(screens.boardRefreshes, refreshes + 2);
  Settle();
  EXPECT_THAT(Active(), ElementsAre("Early side", "Without end"));
  // Unchanged after further ticks: once the late quests are gone, those that stay cause no more
  // refreshes of the board.
  EXPECT_EQ(screens.boardRefreshes, refreshes + 2);
}

TEST_F(QuestsManagerTest, TheRewardOfAQuestIsItsOwnOrTheNextOneOfItsChainThatHasOne) {
  Add("quests/Paid", R"("$type": "QuestData", "id": 3, "nameQuest": "Paid", "energy": 4)");
  Add("quests/Step", R"("$type": "QuestData", "id": 2, "nameQuest": "Step",
      "nextQuestInSubgroup": "quests/Paid")");
  Add("quests/Start", R"("$type": "QuestData", "id": 1, "nameQuest": "Start",
      "nextQuestInSubgroup": "quests/Step")");
  // "Ring" and "Round" name each other as next and neither has a reward, so the search has to
  // notice the circle and end with nothing.
  Add("quests/Ring", R"("$type": "QuestData", "id": 5, "nameQuest": "Ring",
      "nextQuestInSubgroup": "quests/Round")");
  Add("quests/Round", R"("$type": "QuestData", "id": 4, "nameQuest": "Round",
      "nextQuestInSubgroup": "quests/Ring")");
  Add("quests", R"("$type": "QuestsData",
      "questDatas": ["quests/Start", "quests/Step", "quests/Paid", "quests/Ring", "quests/Round"])");
  QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("quests"));
  struct Case {
    std::string authored;  // empty for a generated quest
    int energy;            // of the reward found; -1 for none
  };
  for (const Case& each :
       {Case{"quests/Start", 4}, Case{"quests/Paid", 4}, Case{"quests/Ring", -1}, Case{"", -1}}) {
    core::QuestDataJSON data = Waiting();
    if (!each.authored.empty()) data = engine::LoadAsset<QuestData>(each.authored)->GetData();
    // Made directly and owned by the test, without a log entry, so the reward has to come from the
    // quest's own record and the registered assets.
    const std::unique_ptr<Quest> quest = QuestFactory::Make("Asked", data);
    const std::shared_ptr<const core::QuestDataJSON> reward =
        QuestsManager::GetQuestReward(quest.get());
    EXPECT_EQ(reward ? reward->Energy : -1, each.energy) << each.authored;
  }
  core::QuestDataJSON own = Waiting();
  own.Reward = {Stack("wood", 2)};
  const std::unique_ptr<Quest> quest = QuestFactory::Make("Own", own);
  const auto reward = QuestsManager::GetQuestReward(quest.get());
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->Reward.size(), 1u);
}

TEST_F(QuestsManagerTest, OnlyTheObjectThatTheCurrentQuestUpgradesHasAPulsingButton) {
  // The records go in before the level loads with the same IDs. Both drums are of one kind, so the
  // ID alone tells them apart.
  Locations().AddObject(Record("DRUM_1", kDrum), kPlace);
  Locations().AddObject(Record("DRUM_2", kDrum, 3), kPlace);
  Load(Drum("DRUM_1", 0) + "," + Drum("DRUM_2", 3));
  const auto drum = [](std::string_view globalID) {
    for (const Ref<objects::InteractiveObject>& object : objects::InteractiveObject::All()) {
      if (object->GlobalID() == globalID) return object;
    }
    // A null reference when no object has the ID.
    return Ref<objects::InteractiveObject>{};
  };
  // The objects are looked up among those of the scene, so the level must have finished loading.
  ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  EXPECT_FALSE(ui::UpgradeButton::IsActiveUpgradeQuest(drum("DRUM_1")));

  // Names just one of the drums; the other shows that sharing a kind with the target is not
  // enough.
  core::QuestDataJSON upgrade(std::vector<std::string>{"DRUM_1"}, QuestGroup::Global,
                              QuestType::Upgrade);
  upgrade.LocationID = kPlace;
  Enlist("Better drum", upgrade, true);
  ASSERT_TRUE(StepUntil([&] { return rebuilds > 0; }));
  Settle();
  ASSERT_EQ(Current(), "Better drum");
  EXPECT_TRUE(ui::UpgradeButton::IsActiveUpgradeQuest(drum("DRUM_1")));
  EXPECT_FALSE(ui::UpgradeButton::IsActiveUpgradeQuest(drum("DRUM_2")));
}

TEST_F(QuestsManagerTest, TheQuestLogListsTheQuestsAfterTheFollowedOneInItsGroup) {
  // The log menu takes its groups from these settings, so without this entry there is no Side
  // group to look into.
  Add("side_quests", R"("$type": "QuestsData",
      "questSettings": [{"name": "Side", "group": "Side", "show": true}])");
  QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("side_quests"));
  Enlist("1. Mill", Waiting(QuestGroup::Side, "mill", 1));
  // The followed quest stands in the middle by priority, so the list has to keep one before it and
  // go on to one after it.
  Enlist("2. Pond", Waiting(QuestGroup::Side, "pond", 2), true);
  Enlist("3. Well", Waiting(QuestGroup::Side, "well", 3));
  Begin();
  ASSERT_EQ(Current(), "2. Pond");
  ASSERT_THAT(Active(), ElementsAre("1. Mill", "2. Pond", "3. Well"));

  const Ref<engine::Node> screen =
      engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
  core::EventBus::RaiseEvent(&events::IQuestsUIHandler::ShowQuests, events::TypeQuestMenu::Quest);
  // Gives the menu frames to open and fill its group before it is searched.
  Step(2);
  const Ref<engine::Node> group = screen->Find("QuestsMenu/Group1");
  ASSERT_TRUE(group);
  std::vector<std::string> listed;
  for (const Ref<ui::QuestView>& view : group->Get<ui::QuestGroup>()->QuestViews()) {
    // A view without a quest is listed as an empty name, so a spare one left in the group would
    // fail the comparison.
    listed.push_back(view->CurrentQuest() ? view->CurrentQuest()->Name() : "");
  }
  EXPECT_THAT(listed, ElementsAre("1. Mill", "2. Pond", "3. Well"));
}

}  // namespace
}  // namespace quests
