/*
 * Runs quests from the log to their reward. Most tests write a record into the quest log, let
 * QuestFactory build the quest and its stages from it, change what the player carries or what the
 * save holds, and step the quest on. The results are read from the current stage, from the log's
 * state, and from a Screen that listens on the event bus. The other tests construct a single stage
 * around a shared record and question it directly. Saved records, dialogue variables and the scene
 * stand in for the player's progress, so each has to be in place before the stage that reads it.
 */
#include "game/quests/quest.h"

#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/events/target.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/puzzles/puzzle_object.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest_target.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/closing_stages.h"
#include "game/quests/stages/objective_stages.h"
#include "game/quests/stages/stage_item_quest.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_manager.h"
#include "tests/game/puzzles/test_station.h"
#include "tests/game/quests/quest_level_test.h"

namespace quests {
namespace {

using engine::QuestState;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Hears what quests show: markers, the tracker and rewards.
struct Screen : engine::Object,
                events::ITargetUIHandler,
                events::ITrakerHandler,
                events::IRewardUIHandler {
  void ShowTarget(const events::Target& target) override { shown.push_back(target.ID); }
  void UpdateTarget(const events::Target&) override {}
  void HideTarget(const events::Target& target) override { hidden.push_back(target.ID); }
  void HideEmptyTarget() override {}
  void ShowQuestTarget(const QuestTarget& target) override {
    // The marker is remembered by its node, so that a later hide can be matched against it.
    marker = target.Transform;
    offset = target.Offset;
    // Shows and hides are counted together, so a test can tell "nothing was sent" from "sent, but
    // without effect".
    ++markerCalls;
  }
  void HideQuestTarget(const QuestTarget& target) override {
    // Hiding some other target leaves the current marker alone, as would matter when an old target
    // is hidden after a new one is shown.
    if (target.Transform == marker) marker = nullptr;
    ++markerCalls;
  }
  void OnShow(Ref<engine::Node> target) override { tracked = target; }
  void OnShow(Ref<objects::BuildZone>) override {}
  void OnHide() override { tracked = nullptr; }
  void ShowReward(const std::vector<core::FastItem>& items, int energy) override {
    rewards.emplace_back(items.size(), energy);
  }
  void CloseReward() override {}

  Ref<engine::Node> marker;
  engine::Vector3 offset;
  int markerCalls = 0;
  Ref<engine::Node> tracked;
  std::vector<std::string> shown, hidden;
  std::vector<std::pair<std::size_t, int>> rewards;  // stacks, energy
};

class Quests : public tests::QuestLevelTest {
 protected:
  // Members are constructed before this body runs, so the screen is ready when the bus first
  // learns of it. Subscribing here, ahead of the test's own code, lets it hear what a quest sends
  // while it is being made.
  Quests() { core::EventBus::Subscribe(&screen); }

  /// A record of the place, of `type`.
  static core::QuestDataJSON QuestRecord(core::QuestType type,
                                         core::QuestGroup group = core::QuestGroup::Main) {
    // This constructor leaves LocationID at 0, so the place has to be filled in for the stages to
    // look in the right location.
    core::QuestDataJSON data(group, type);
    data.LocationID = kPlace;
    return data;
  }
  /// Puts the quest into the log, with its record, as a generated quest is.
  static void Enlist(const std::string& name, const core::QuestDataJSON& data,
                     bool isTracked = false) {
    Log().Add(name, name + "Text", QuestState::Active);
    // The whole record travels as text in the log entry, which is where the factory finds it.
    // Authored quests carry a "Data ID" instead, which is looked up in QuestsData.
    Log().SetField(name, "Data JSON", QuestData::ToJSON(data));
    Log().SetField(name, "Track", isTracked);
  }
  // Making the quest also starts it, so the state in the log may have moved on by the time this
  // returns: a talk without a character is already a success. The caller owns the quest.
  static std::unique_ptr<Quest> Begin(const std::string& name, const core::QuestDataJSON& data,
                                      bool isTracked = false) {
    Enlist(name, data, isTracked);
    return QuestFactory::GetQuest(name);
  }
  static std::vector<std::string> StagesOf(const Quest& quest) {
    std::vector<std::string> names;
    for (const auto& stage : quest.Stages()) names.push_back(stage->ToString());
    return names;
  }
  // Stages share one record that none of them can change. It is taken by value, so a test can go
  // on editing its own copy.
  static StageQuest::Data Shared(core::QuestDataJSON data) {
    return std::make_shared<const core::QuestDataJSON>(std::move(data));
  }

  Screen screen;
};

TEST_F(Quests, EachKindBuildsItsStagesAndEndsOnOneClosingStage) {
  Load();
  // The Foundation cases need one object that the save knows. DRUM_1 is that object, and NOWHERE
  // has no record.
  Locations().AddObject(Record("DRUM_1", kDrum), kPlace);
  struct Case {
    core::QuestType type;
    std::function<void(core::QuestDataJSON&)> author;
    std::vector<std::string> stages;
  };
  const auto withAdditive = [](core::QuestDataJSON& data) {
    data.AddativeItems = {Stack("wood", 1)};
  };
  // The closing stage follows the record: PlayerMonologueQuest for a monologue, ReturnNPCQuest
  // when there is someone to talk to, FinishQuest otherwise. A kind that is not known gets no
  // stages, not even a closing one.
  const Case cases[] = {
      {core::QuestType::TalkNPC, {}, {"FinishQuest"}},
      {static_cast<core::QuestType>(200), {}, {}},
      // An empty list still asks, and is met at once.
      {core::QuestType::FindItem, {}, {"StageItemQuest", "FinishQuest"}},
      {core::QuestType::FindItem,
       withAdditive,
       {"StageItemQuest", "StageItemQuest", "FinishQuest"}},
      {core::QuestType::Foundation,
       [](auto& data) { data.BuildsGlobalID = {"NOWHERE"}; },
       {"FinishQuest"}},
      {core::QuestType::Foundation,
       [](auto& data) {
         // The unknown NOWHERE adds nothing, so the list gives one pair of stages for DRUM_1 and
         // not two.
         data.BuildsGlobalID = {"NOWHERE", "DRUM_1"};
       },
       {"StageItemQuest", "StageBuildQuest", "FinishQuest"}},
      {core::QuestType::Destruction,
       [](auto& data) { data.PlayerMonologue = true; },
       {"StageDestructionQuest", "PlayerMonologueQuest"}},
      {core::QuestType::RemoveItemFromBuild,
       [](auto& data) {
         // The character's name is what turns the closing stage into ReturnNPCQuest.
         data.Items = {Stack("wood")};
         data.BuildsGlobalID = {"DRUM_1"};
         data.ConversantName = "Mila";
       },
       {"StageRemoveItemQuest", "ReturnNPCQuest"}},
  };
  int number = 0;
  for (const Case& each : cases) {
    core::QuestDataJSON data = QuestRecord(each.type);
    // An empty function tests false, so cases that author nothing keep the plain record.
    if (each.author) each.author(data);
    // Each case gets a name of its own, "Quest 1" and so on, to keep the log entries apart.
    const std::unique_ptr<Quest> quest = Begin(fmt::format("Quest {}", ++number), data);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(StagesOf(*quest), each.stages) << "case " << number;
  }
}

TEST_F(Quests, AnInteractQuestWaitsForItsKindToBeSavedBeforeItCloses) {
  Load();
  core::QuestDataJSON data = QuestRecord(core::QuestType::Interact);
  // The record gives only a kind and no global ids, so the quest cannot know its targets until an
  // object of that kind is in the save.
  data.BuildsID = {kCrate};
  const std::unique_ptr<Quest> quest = Begin("Open", data);
  Step(3);
  EXPECT_THAT(StagesOf(*quest), IsEmpty());
  // With no stages there is no current one, and a step has to cope with that instead of reaching
  // for the first.
  quest->UpdateStage();
  EXPECT_EQ(quest->CurrentStage(), nullptr);

  // Once the crate is saved, the quest builds its stages by itself within the next step; nobody
  // calls UpdateStage here.
  Locations().AddObject(Record("CRATE_1", kCrate), kPlace);
  Step();
  EXPECT_THAT(StagesOf(*quest), ElementsAre("StageInteractQuest", "FinishQuest"));
  EXPECT_NE(quest->CurrentStage().As<StageInteractQuest>(), nullptr);
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::Active);
}

TEST_F(Quests, AQuestWithoutARecordIsNotMade) {
  Log().Add("Lost", "", QuestState::Active);
  // The entry has an id but no record text, and no quest with the id 9 exists. The factory answers
  // with null and an error that names both, so callers have to check the result.
  Log().SetField("Lost", "Data ID", 9);
  EXPECT_EQ(QuestFactory::GetQuest("Lost"), nullptr);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Lost dont find Data ID 9")));
}

TEST_F(Quests, AQuestOfAnUnknownKindNeverSteps) {
  // The quest itself is still made, only without stages. Stepping it or sending it to its finish
  // changes nothing, and it stays Active instead of succeeding by default.
  const std::unique_ptr<Quest> quest = Begin("Odd", QuestRecord(static_cast<core::QuestType>(99)));
  quest->UpdateStage();
  quest->MoveToFinish();
  EXPECT_EQ(quest->CurrentStage(), nullptr);
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::Active);
}

TEST_F(Quests, AQuestStepsOnOnceItsItemsAreHeldAndThenPaysItsReward) {
  core::QuestDataJSON data = QuestRecord(core::QuestType::FindItem);
  data.Items = {Stack("wood", 2)};
  data.Reward = {Stack("stone", 1)};
  data.Energy = 3;
  const std::unique_ptr<Quest> quest = Begin("Wood", data);
  // The player carries no wood yet, so the quest stops at its first stage and pays nothing.
  ASSERT_NE(quest->CurrentStage().As<StageItemQuest>(), nullptr);
  EXPECT_EQ(quest->CurrentStage().As<StageItemQuest>()->GetCurrentItem().ID(), Stack("wood").ID());
  EXPECT_THAT(screen.rewards, IsEmpty());

  Carried().AddItem(Stack("wood", 2));
  // Picking up the wood does not move the quest by itself here; this step checks the stage, passes
  // to the closing one and pays.
  quest->UpdateStage();
  EXPECT_NE(quest->CurrentStage().As<FinishQuest>(), nullptr);
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::Success);
  // One stack of stone and 3 energy, as the pair {1, 3}. Both parts arrive in a single message.
  EXPECT_THAT(screen.rewards, ElementsAre(std::pair<std::size_t, int>{1, 3}));
  // The closing stage never completes, so stepping again pays nothing more.
  quest->UpdateStage();
  EXPECT_EQ(screen.rewards.size(), 1u);
}

TEST_F(Quests, AQuestWhoseObjectivesAreAllMetPassesThemInOneStep) {
  // One piece of wood meets both item stages, so the first does not use it up before the second is
  // checked. The quest is at its closing stage as soon as it is made.
  Carried().AddItem(Stack("wood", 1));
  core::QuestDataJSON data = QuestRecord(core::QuestType::FindItem);
  data.Items = {Stack("wood", 1)};
  data.AddativeItems = {Stack("wood", 1)};
  const std::unique_ptr<Quest> quest = Begin("Twice", data);
  EXPECT_NE(quest->CurrentStage().As<FinishQuest>(), nullptr);
  // Moving to the finish from the closing stage stays there and does not run past the end of the
  // list.
  quest->MoveToFinish();
  EXPECT_NE(quest->CurrentStage().As<FinishQuest>(), nullptr);
}

TEST_F(Quests, AnOrderCountsOnlyWhatThePlayerCarries) {
  // Nothing is carried yet, so neither an order nor a side quest is met, whatever its group.
  for (const core::QuestGroup group : {core::QuestGroup::OrderNPC, core::QuestGroup::Side}) {
    core::QuestDataJSON data = QuestRecord(core::QuestType::FindItem, group);
    StageItemQuest stage("Order", Shared(data), {Stack("wood", 1)});
    EXPECT_FALSE(stage.IsComplited());
  }
  Carried().AddItem(Stack("wood", 1));
  EXPECT_TRUE(
      StageItemQuest("Order", Shared(QuestRecord(core::QuestType::FindItem)), {Stack("wood", 1)})
          .IsComplited());
}

TEST_F(Quests, AnAuthoredQuestStartsTheNextOfItsChainAndTracksIt) {
  // The second quest is written first because the first one refers to it by path.
  Add("quests/Second", R"("$type": "QuestData", "id": 2, "nameQuest": "Second")");
  Add("quests/First", R"("$type": "QuestData", "id": 1, "nameQuest": "First",
      "questType": "TalkNPC", "nextQuestInSubgroup": "quests/Second")");
  Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/First", "quests/Second"])");
  // The factory resolves "Data ID" through this list, so it has to be set before GetQuest.
  QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("quests"));
  Log().Add("First", "", QuestState::Active);
  Log().SetField("First", "Data ID", 1);
  // The follower is in the log as Unassigned, which makes its change to Active the work of the
  // chain and not of the test.
  Log().Add("Second", "", QuestState::Unassigned);

  const std::unique_ptr<Quest> quest = QuestFactory::GetQuest("First");
  ASSERT_NE(quest, nullptr);
  // A talk without a character or a monologue closes at once, so making the quest is enough to
  // finish it and start the next.
  EXPECT_EQ(Log().State("First"), QuestState::Success);
  EXPECT_EQ(Log().State("Second"), QuestState::Active);
  EXPECT_TRUE(Log().IsTrackingEnabled("Second"));
  // The quest has neither items nor energy to give, and no empty reward is shown for it.
  EXPECT_THAT(screen.rewards, IsEmpty());
}

TEST_F(Quests, OnlyAnAuthoredTutorialQuestShowsItsOverlay) {
  // The id is 0, the lowest that is not negative, while a generated record has -1. The border
  // between the two kinds falls exactly here.
  Add("quests/Lesson", R"("$type": "QuestData", "id": 0, "nameQuest": "Lesson",
      "isTutorial": true, "tutorialQuestUIStages": [{"Key": "Bag", "KeyText": "OpenBag"}])");
  Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/Lesson"])");
  QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("quests"));
  struct Overlay : engine::Object, events::ITutorialHandler {
    void ShowTutorial(const std::vector<TutorialQuestUIStage>& steps) override {
      for (const auto& step : steps) keys.push_back(step.Key);
    }
    void CloseTutorial() override {}
    void ShowHandTutorial(const std::vector<TutorialQuestUIStage>&) override {}
    void CloseHandTutorial() override {}
    std::vector<std::string> keys;
  } overlay;
  // The overlay has to listen before the quest is made, because the steps are sent while it
  // starts.
  core::EventBus::Subscribe(&overlay);

  // A generated record with the same kind of id, but negative.
  Begin("Generated", QuestRecord(core::QuestType::TalkNPC, core::QuestGroup::Global));
  EXPECT_THAT(overlay.keys, IsEmpty());
  core::QuestDataJSON lesson = engine::LoadAsset<QuestData>("quests/Lesson")->GetData();
  lesson.ConversantName = "Mila";  // So that it stays.
  const std::unique_ptr<Quest> quest = Begin("Lesson", lesson);
  EXPECT_THAT(overlay.keys, ElementsAre("Bag"));
  // Asking again sends the same steps again, so the key is now recorded twice.
  quest->UpdateTutorial();
  EXPECT_THAT(overlay.keys, ElementsAre("Bag", "Bag"));
}

TEST_F(Quests, AMonologueQuestWaitsForItsHandIn) {
  core::QuestDataJSON data = QuestRecord(core::QuestType::TalkNPC);
  data.PlayerMonologue = true;
  const std::unique_ptr<Quest> quest = Begin("Think", data);
  // The closing stage of a monologue sets ReturnToNPC and not Success, even though the quest has
  // no objective left. It has no progress line to show either.
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::ReturnToNPC);
  EXPECT_THAT(quest->CurrentStage()->ToStringList(), IsEmpty());
  // A quest that has succeeded is not brought back.
  Log().SetState("Think", QuestState::Success);
  // Starting the stage again must not overwrite Success with ReturnToNPC, or a finished quest
  // could be handed in twice.
  quest->CurrentStage()->StartStage();
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::Success);
}

TEST_F(Quests, AQuestWithACharacterWaitsForThemAndSaysWhom) {
  core::QuestDataJSON data = QuestRecord(core::QuestType::TalkNPC);
  data.ConversantName = "Mila";
  const std::unique_ptr<Quest> quest = Begin("Visit", data);
  EXPECT_EQ(quest->CurrentQuestState(), QuestState::ReturnToNPC);
  const std::vector<ProgressStage> lines = quest->CurrentStage()->ToStringList();
  ASSERT_EQ(lines.size(), 1u);
  // Only the name at the end is checked; the words before it are left open.
  EXPECT_THAT(lines[0].Text(), testing::EndsWith(" Mila"));
  EXPECT_FALSE(lines[0].IsDone());
  // Finishing takes down the character's target, which is identified by the name, "Mila".
  quest->FinishQuest();
  EXPECT_THAT(screen.hidden, testing::Contains("Mila"));
}

TEST_F(Quests, AnItemStageCountsEachStack) {
  // Three pieces of wood are carried where two are asked for, and no stone at all, so one line is
  // done and the other is not.
  Carried().AddItem(Stack("wood", 3));
  const StageItemQuest stage("Count", Shared(QuestRecord(core::QuestType::FindItem)),
                             {Stack("wood", 2), Stack("stone", 4)});
  const std::vector<ProgressStage> lines = stage.ToStringList();
  ASSERT_EQ(lines.size(), 2u);
  // The count is shown as it is and not cut to the goal: 3/2.
  EXPECT_EQ(lines[0].Progress(), "3/2");
  EXPECT_TRUE(lines[0].IsDone());
  EXPECT_EQ(lines[1].Progress(), "0/4");
  EXPECT_FALSE(lines[1].IsDone());
  // The current item is the first that is still lacking. Wood is met, so this is the stone.
  EXPECT_EQ(stage.GetCurrentItem().ID(), Stack("stone").ID());
  EXPECT_TRUE(stage.UpdateRealtime());
}

TEST_F(Quests, AGeneratedQuestNamesItsTargetInItsTitle) {
  core::QuestDataJSON find = QuestRecord(core::QuestType::FindItem, core::QuestGroup::Global);
  // The title is the quest's text, a space and the target's name. Without an additive item there
  // is no name, and only the space remains.
  EXPECT_EQ(Begin("Find", find)->GetNameDisplay(), "Find ");
  find.AddativeItems = {Stack("wood")};
  EXPECT_THAT(Begin("Find more", find)->GetNameDisplay(), testing::StartsWith("Find more "));

  core::QuestDataJSON build = QuestRecord(core::QuestType::Build, core::QuestGroup::Global);
  // A build quest takes its target from the kind's NameBuild instead of from an item.
  build.BuildsID = {kDrum};
  Enlist("Make", build);
  const std::unique_ptr<Quest> quest = QuestFactory::GetQuest("Make");
  const std::string name = core::ItemManager::GetAllObjectData()->GetDataByID(kDrum)->NameBuild();
  EXPECT_EQ(quest->GetNameDisplay(), "Make " + name);

  // An authored quest shows its text alone.
  EXPECT_EQ(Begin("Mill road", QuestRecord(core::QuestType::FindItem))->GetNameDisplay(),
            "Mill road");
}

TEST_F(Quests, OnlyATrackedQuestThatIsNotHiddenMovesTheMarker) {
  const Ref<engine::Node> post = Spawn(R"({"name": "Post"})");
  struct Case {
    core::QuestGroup group;
    bool isTracked;
    bool moves;
  };
  for (const Case each :
       {Case{core::QuestGroup::Main, false, false}, Case{core::QuestGroup::Hidden, true, false},
        Case{core::QuestGroup::Main, true, true}}) {
    Log().Add("Look", "", QuestState::Active);
    Log().SetField("Look", "Track", each.isTracked);
    // The screen is shared by all cases, so what an earlier one left behind is cleared first.
    screen.marker = screen.tracked = nullptr;
    screen.markerCalls = 0;
    StageQuest stage("Look", Shared(QuestRecord(core::QuestType::Trigger, each.group)));
    stage.UpdateTraker(post);
    EXPECT_EQ(screen.marker == post, each.moves);
    // The tracker leads the way for any tracked quest; only the marker keeps off hidden ones.
    EXPECT_EQ(screen.tracked == post, each.isTracked);
    // The current target is static and shared by all stages. It follows the marker and not the
    // tracker: the hidden quest leads the tracker but sets no target.
    EXPECT_EQ(StageQuest::CurrentTarget() == post, each.moves);
    // A move takes exactly two marker calls, and the other cases must send none at all.
    EXPECT_EQ(screen.markerCalls, each.moves ? 2 : 0);
  }
  // The marker floats 1.5 above the node on the vertical axis.
  EXPECT_EQ(screen.offset, (engine::Vector3{0, 1.5f, 0}));

  StageQuest stage("Look", Shared(QuestRecord(core::QuestType::Trigger)));
  stage.UpdateTraker(Ref<engine::Node>());  // Nowhere to go changes nothing.
  EXPECT_EQ(screen.marker, post);
  // Hiding clears all three together: the marker, the tracker and the shared target. One left
  // behind would go on pointing at the post.
  stage.HideTraker();
  EXPECT_EQ(screen.marker, nullptr);
  EXPECT_EQ(screen.tracked, nullptr);
  EXPECT_EQ(StageQuest::CurrentTarget(), nullptr);
}

TEST_F(Quests, ACountLineMayPassItsEnd) {
  // The value is a plain quotient, 7 / 5 = 1.4, so a bar that draws it has to allow for more than
  // 1.
  const ProgressStage line = ProgressStage::Count(nullptr, "Wood", 7, 5);
  EXPECT_EQ(line.Progress(), "7/5");
  EXPECT_FLOAT_EQ(line.ProgressValue(), 1.4f);
  EXPECT_TRUE(line.IsDone());
  EXPECT_FALSE(ProgressStage::Count(nullptr, "Wood", 4, 5).IsDone());
}

TEST_F(Quests, TheUseStageHearsEveryTargetAndKeepsItsMarkerOnTheFirst) {
  // The drums are saved before the level is entered, so that both exist in the scene when the
  // stage looks for them.
  Locations().AddObject(Record("DRUM_1", kDrum, 0), kPlace);
  Locations().AddObject(Record("DRUM_2", kDrum, 4), kPlace);
  Enter();
  Log().Add("Use", "", QuestState::Active);
  Log().SetField("Use", "Track", true);
  StageInteractQuest stage("Use", Shared(QuestRecord(core::QuestType::Interact)),
                           {"DRUM_1", "DRUM_2"});
  // The first update puts the marker on the first target of the list.
  stage.UpdateStage();
  const Ref<objects::InteractiveObject> first = Find("DRUM_1"), second = Find("DRUM_2");
  EXPECT_EQ(screen.marker, &first->GetNode());

  // The player's action tells the quests, whatever the kind's own action is: a drum is hit.
  const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
  ASSERT_TRUE(player);
  // The second drum is used first. The stage has to note it although the marker points elsewhere,
  // and it still waits for the other one.
  second->Interact(player);
  stage.UpdateStage();
  EXPECT_FALSE(stage.IsComplited());
  first->Interact(player);
  stage.UpdateStage();
  EXPECT_TRUE(stage.IsComplited());
  // The marker does not move on to another drum, not even when both have been used.
  EXPECT_EQ(screen.marker, &first->GetNode());
}

TEST_F(Quests, RemovalAndUpgradeStagesReadTheSavedRecords) {
  Load();
  Locations().AddObject(Record("DRUM_1", kDrum), kPlace);
  Locations().AddObject(Record("DRUM_2", kDrum), kPlace);
  const StageQuest::Data data = Shared(QuestRecord(core::QuestType::Destruction));
  StageDestructionQuest removal("Clear", data, {"DRUM_1", "DRUM_2"});
  // The stage notes the drum's level when it is constructed and is complete once the saved level
  // is higher, so it has to be made before the upgrade.
  StageUpgardeQuest upgrade("Better", data, "DRUM_1");
  EXPECT_FALSE(removal.IsComplited());
  EXPECT_FALSE(upgrade.IsComplited());

  // This is a copy of the saved record. Raising its level has no effect on the stage until
  // UpdateObject writes it back.
  core::LocationObject upgraded = Locations().GetObjects(kPlace)[0];
  ++upgraded.Level;
  Locations().UpdateObject(upgraded, kPlace);
  EXPECT_TRUE(upgrade.IsComplited());
  // A stage that begins after the upgrade waits for the next one.
  EXPECT_FALSE(StageUpgardeQuest("Better", data, "DRUM_1").IsComplited());

  // One of the two drums is gone, which is not enough: the removal stage asks for every id in its
  // list.
  Locations().RemoveObject("DRUM_1", kPlace);
  EXPECT_FALSE(removal.IsComplited());
  // Drums have no name to head a line with.
  EXPECT_THAT(removal.ToStringList(), IsEmpty());
  Locations().RemoveObject("DRUM_2", kPlace);
  EXPECT_TRUE(removal.IsComplited());

  // Only made, for the error it logs.
  static_cast<void>(StageUpgardeQuest("Gone", data, "DRUM_1"));
  // DRUM_1 was removed above, so there is no level to start from. The error names the object, the
  // place (70) and the quest.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Dont find object with global ID DRUM_1 Location: 70 Gone")));
}

TEST_F(Quests, ACharacterWhoIsElsewhereMovesInTheSaveAsTheQuestBegins) {
  core::NPCObject ilya;
  ilya.TypeObject = core::TypeObject::NPC;
  ilya.GlobalID = "NPC_4";
  ilya.Name = "Ilya";
  ilya.LocationID = 2;
  // The save knows Ilya at location 2. The quest is expected to change this entry, with no
  // character present in a scene.
  session::SaveManager::GetData().NonPlayerCharacters().UpdateObject(ilya);
  core::QuestDataJSON data = QuestRecord(core::QuestType::TalkNPC);
  // One movement names a saved character and one does not. The second has to be passed over
  // without stopping the first or adding an entry.
  data.NPCMovements = {{.NPCName = "Ilya", .locationID = kPlace, .position = {3, 0, 5}},
                       {.NPCName = "Nobody", .locationID = kPlace}};
  const std::unique_ptr<Quest> quest = Begin("Upriver", data);
  const core::save::NonPlayerCharacters& saved =
      session::SaveManager::GetData().NonPlayerCharacters();
  // An assertion that ends the test, since the next lines read the first entry.
  ASSERT_EQ(saved.Count(), 1) << "nobody is made up for a name that the save does not know";
  EXPECT_EQ(saved[0]->LocationID, kPlace);
  EXPECT_EQ(saved[0]->Position, engine::Vector3(3, 0, 5));
}

TEST_F(Quests, APuzzleStageReadsTheRecordsOfStationsElsewhere) {
  Load();
  // These stations exist only as records in the save, so the stage has to decide from their type,
  // their finished flag and their sort job.
  const auto station = [](std::string globalID, core::TypeObject type, bool isFinished,
                          bool isSorting) {
    core::LocationObject record = Record(std::move(globalID), -1);
    record.TypeObject = type;
    record.IsFinished = isFinished;
    // The sort job is left unset otherwise, which is how a station that has no job is told from
    // one that has.
    if (isSorting) record.Sort = core::Sort(1, {}, 30);
    return record;
  };
  const struct {
    core::LocationObject record;
    bool isSolved;
  } cases[] = {
      {station("PIPES", core::TypeObject::PipePuzzle, false, false), false},
      {station("PIPES", core::TypeObject::PipePuzzle, true, false), true},
      {station("VIRUS", core::TypeObject::Puzzle, true, false), true},
      {station("SORT", core::TypeObject::WasteRecycling, false, false), false},
      {station("SORT", core::TypeObject::WasteRecycling, false, true), true},
      // A sort job counts only at a recycling station.
      {station("VIRUS", core::TypeObject::Puzzle, false, true), false},
  };
  const StageQuest::Data data = Shared(QuestRecord(core::QuestType::Puzzle));
  for (const auto& each : cases) {
    Locations().AddObject(each.record, kPlace);
    // The record is added before the stage is made, and each case gets a fresh stage, so no answer
    // carries over from the case before.
    StagePuzzleQuest stage("Solve", data, {each.record.GlobalID});
    EXPECT_EQ(stage.IsComplited(), each.isSolved) << "case " << &each - cases;
    // Several cases reuse an id, so each record is taken out again. That also shows that the stage
    // keeps no earlier answer: a solved station stops counting once its record is gone.
    Locations().RemoveObject(each.record.GlobalID, kPlace);
    EXPECT_FALSE(stage.IsComplited()) << "a station without a record";
  }
}

TEST_F(Quests, APuzzleStageAsksTheStationInTheScene) {
  Enter(puzzles::kTestStation);
  // Checked access: if the level held no station, this would throw and fail the test here.
  const auto station = objects::InteractiveObject::AllOf<puzzles::TestStation>().at(0);
  Log().Add("Solve", "", QuestState::Active);
  Log().SetField("Solve", "Track", true);
  StagePuzzleQuest stage("Solve", Shared(QuestRecord(core::QuestType::Puzzle)),
                         {"STATIC_SCENE_10"});
  // The update finds the station by its global id and marks it. Finding it does not count as
  // solving it.
  stage.UpdateStage();
  EXPECT_EQ(screen.marker, &station->GetNode());
  EXPECT_FALSE(stage.IsComplited());

  station->OnInteractive(player::PlayerManager::GetPlayerController());
  station->Finish();
  EXPECT_TRUE(stage.IsComplited());
  // A reset opens the stage again, since it asks the station each time and does not remember that
  // it was once solved.
  station->ResetPuzzle();
  EXPECT_FALSE(stage.IsComplited());
  // A kind may count more than a solve, such as a sort under way; its record need not say so.
  station->solvedForQuests = true;
  EXPECT_TRUE(stage.IsComplited());
}

TEST_F(Quests, ATriggerStageCountsOnlyTheVisitsSinceItBegan) {
  engine::Dialogue& dialogue = engine::GetDialogue();
  // The name joins the location's id, 70, with the trigger's id, so triggers that share an id in
  // different places are counted apart.
  const std::string counter = StageTriggerQuest::CounterName(kPlace, "GATE");
  EXPECT_EQ(counter, "70 GATE Trigger");
  // Five earlier visits are more than the two that the quest wants, so counting them would
  // complete the stage at once.
  dialogue.SetVariable(counter, 5);
  StageTriggerQuest stage("Visit", Shared(QuestRecord(core::QuestType::Trigger)), "GATE", 2);
  stage.UpdateStage();
  EXPECT_FALSE(stage.IsComplited());
  // The count starts over with the stage, so a counter of 2 means two new visits and not three
  // fewer than before.
  dialogue.SetVariable(counter, 2);
  stage.UpdateStage();
  EXPECT_TRUE(stage.IsComplited());
  // Once met, the stage stays met even if the counter drops to 0, unlike a puzzle stage, which
  // opens again.
  dialogue.SetVariable(counter, 0);
  stage.UpdateStage();
  EXPECT_TRUE(stage.IsComplited());
}

TEST_F(Quests, ATakeOutStageWaitsWhileTheItemIsFuelOrFirstFertilizer) {
  Load();
  core::LocationObject bed = Record("BED", kDrum);
  // Wood is first in the list, so it counts as still being in the bed and the stage waits.
  bed.Fertilizer = {Stack("wood"), Stack("stone")};
  Locations().AddObject(bed, kPlace);
  StageRemoveItemQuest stage("Out", Shared(QuestRecord(core::QuestType::RemoveItemFromBuild)),
                             Stack("wood"), "BED");
  EXPECT_FALSE(stage.IsComplited());
  // The same two items in the other order: only the first place holds the stage back, so wood in
  // the second does not.
  bed.Fertilizer = {Stack("stone"), Stack("wood")};
  Locations().UpdateObject(bed, kPlace);
  EXPECT_TRUE(stage.IsComplited());
  // An empty list has no first item to compare with, and the stage counts as complete.
  bed.Fertilizer.clear();
  // The stage reads the saved record and not this local copy, so each change has to be written
  // back before it is asked again.
  Locations().UpdateObject(bed, kPlace);
  EXPECT_TRUE(stage.IsComplited());
}

}  // namespace
}  // namespace quests
