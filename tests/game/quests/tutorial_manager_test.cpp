/*
 * Checks when a new player is shown a lesson, which gift comes with it and when it stops coming. A
 * test raises message events or calls the static functions of TutorialManager; the answers come
 * back over EventBus, where a subscribed Recorder keeps them as counts and lists. The quest log
 * and the preferences are the shared state behind the outcome: quests open lessons, and stored
 * keys mark some of them as done. The fixture loads the managers first, then empties the log, and
 * subscribes the recorder last, so that nothing raised during the set-up is counted.
 */
#include "game/quests/tutorial/tutorial_manager.h"

#include "engine/dialogue/dialogue.h"
#include "engine/dialogue/quest_log.h"
#include "engine/platform/preferences.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/objects/crafting/craft_object.h"
#include "game/player/player_data.h"
#include "game/quests/quests_manager.h"
#include "game/quests/stages/stage_quest.h"
#include "tests/game/objects/gathering_test.h"

namespace quests {
namespace {

using core::EventBus;
using engine::QuestState;
using engine::Ref;
using events::IMessageUIHandler;

/// What the lessons ask of the screens and of the drone.
class Recorder : public engine::Component,
                 public events::ITutorialHandler,
                 public events::IDronHandler,
                 public events::INotEnergyUIHandler {
 public:
  void ShowTutorial(const std::vector<TutorialQuestUIStage>& stages) override {
    // An empty list is still recorded, as an empty key, so the size of `shown` equals the number
    // of calls. Only the first stage is kept, which is enough to tell the lessons of a single test
    // apart.
    shown.push_back(stages.empty() ? "" : stages.front().Key);
  }
  void CloseTutorial() override { ++closed; }
  void ShowHandTutorial(const std::vector<TutorialQuestUIStage>& stages) override {
    // Without stages the entry falls back to Click, because front() on an empty vector is
    // undefined. The length of `hands` thus counts the calls as well.
    hands.push_back(stages.empty() ? TutorialQuestUIStage::HandType::Click
                                   : stages.front().HandAnimationType);
  }
  void CloseHandTutorial() override { ++handsClosed; }

  void StartBuildContainer() override { ++containerTalks; }
  // The interface asks for these bodies, but no expectation in these tests depends on them.
  void StartCheckNatureStatus() override {}
  void StartCheckGardenNatureStatus() override {}
  void StartFindWater() override {}
  void CalculateNatureQuests() override {}
  void StartGardenState(engine::Vector3 /*point*/) override {}
  void StopGardenState() override {}

  void Show(Ref<player::PlayerData> /*playerData*/, Ref<player::PlayerStatus> /*playerStatus*/,
            Ref<player::PlayerInventory> /*playerInventory*/) override {
    ++energyPopUps;
  }

  std::vector<std::string> shown;  ///< The first key of each lesson.
  int closed = 0;
  std::vector<TutorialQuestUIStage::HandType> hands;
  int handsClosed = 0;
  int containerTalks = 0;
  int energyPopUps = 0;
};

/// A workbench in the player's reach, the game's own lessons, and a quest log with none but the
/// quests that a test writes into it.
class TutorialManagerTest : public tests::GatheringTest {
 protected:
  static constexpr char kCleaner[] = "Opening. The cleaner";
  static constexpr char kYard[] = "Opening. The yard";
  static constexpr char kTree[] = "Opening. A tree";

  TutorialManagerTest() {
    templates = "templates/objects/";
    EnterZone();
    engine::LoadAsset<engine::Node>("templates/managers/game")->Instantiate();
    Add("quests_manager", R"("components": [{"$type": "QuestsManager"}])");
    engine::LoadAsset<engine::Node>("quests_manager")->Instantiate();
    engine::LoadAsset<engine::Node>("templates/managers/tutorial")->Instantiate();
    // Finished quests go too, since the query covers every state. BuildQuests searches the log by
    // the ending of the name, so a leftover quest could spoil its count.
    for (const std::string& name : Log().Names(engine::kEveryQuestState)) Log().Delete(name);
    recorder = engine::Node::Create("Screens")->Add<Recorder>();
    EventBus::Subscribe(recorder.Get());
  }

  static engine::QuestLog& Log() { return engine::GetQuestLog(); }
  static engine::Preferences& Store() { return engine::GetPreferences(); }

  void Message(std::string_view key) {
    EventBus::RaiseEvent(&IMessageUIHandler::ShowMessage, key);
    // Messages that arrive in one burst count once. Waiting 1.1 seconds lets the answer arrive and
    // makes the next call a message of its own: two calls give two energy pop-ups.
    StepSeconds(1.1);
  }
  // Finds the quests by their ending, so a test need not know the full name of a quest that the
  // manager writes. The "Opening. ..." quests do not end in "Build" and are left out, whatever
  // their state.
  static std::vector<std::string> BuildQuests() {
    std::vector<std::string> names;
    for (const std::string& name : Log().Names(engine::kEveryQuestState)) {
      if (name.ends_with("Build")) names.push_back(name);
    }
    return names;
  }
  /// Points the quest marker at `target`, as the tracked quest's stage does.
  static void Mark(Ref<engine::Node> target) {
    // The three calls must use the same quest name: the entry is made active, its Track field
    // makes it the tracked quest, and StageQuest then sets the target on its behalf. An empty
    // QuestDataJSON will do, as only the target matters here.
    Log().Add("Marked", "", QuestState::Active);
    Log().SetField("Marked", "Track", true);
    StageQuest("Marked", std::make_shared<core::QuestDataJSON>()).UpdateTarget(target, {});
  }

  Ref<Recorder> recorder;
};

TEST_F(TutorialManagerTest, TheFirstShortageOfEnergyTeachesAndLaterOnesOfferFood) {
  const int bread = CountOf("bread");
  // One burst of messages makes one lesson.
  for (int i = 0; i < 3; ++i)
    EventBus::RaiseEvent(&IMessageUIHandler::ShowMessage, "NotEnoughEnergy");
  // No time has passed between the three raises above, which is what makes them a burst.
  StepSeconds(1.1);
  EXPECT_EQ(recorder->shown, std::vector<std::string>{"EnergyBar"});
  EXPECT_EQ(CountOf("bread"), bread + 1);
  EXPECT_EQ(recorder->energyPopUps, 0);

  // The lesson has been given, so each separate shortage now opens the food pop-up instead. Two
  // messages bring energyPopUps to 2, while the bread stays at its starting count plus one.
  Message("NotEnoughEnergy");
  Message("NotEnoughEnergy");
  EXPECT_EQ(recorder->shown.size(), 1);
  EXPECT_EQ(CountOf("bread"), bread + 1);
  EXPECT_EQ(recorder->energyPopUps, 2);
  EXPECT_EQ(Store().GetInt(TutorialManager::kKeySaveNotEnoughEnergyAddItem), 1);
}

TEST_F(TutorialManagerTest, AFullBagTeachesUntilTheBagGrowsThenAsksForOneChest) {
  // Both figures are taken before the first message, because each lesson is expected to hand out
  // the price of new slots. Two lessons turn a balance of c into c + 2 * price.
  const int price = player::PlayerManager::GetPlayerData()->Price();
  const int crystals = Carried().GetCountCrystal();
  Message("NoInventorySpace");
  // Confirming the panel of a full bag counts as well.
  EventBus::RaiseEvent(&IMessageUIHandler::CloseMessage, "NoInventorySpace");
  StepSeconds(1.1);
  EXPECT_EQ(recorder->shown, (std::vector<std::string>{"InventoryButton", "InventoryButton"}));
  EXPECT_EQ(Carried().GetCountCrystal(), crystals + 2 * price);
  // As long as the bag has not grown, the answer is the lesson about slots and no chest is asked
  // for.
  EXPECT_TRUE(BuildQuests().empty());

  // Growing the bag is what ends the lesson, not the number of times it was shown. The rest of the
  // test depends on this purchase, hence ASSERT.
  ASSERT_TRUE(Carried().OnBuySlotsOnMainInventory());
  for (int i = 0; i < 3; ++i) Message("NoInventorySpace");
  EXPECT_EQ(recorder->shown.size(), 2);
  EXPECT_EQ(recorder->containerTalks, 1);
  // Stops here on a wrong count, since the lines below read element 0. Three messages must still
  // make a single quest.
  ASSERT_EQ(BuildQuests().size(), 1);
  EXPECT_EQ(Log().Field(BuildQuests()[0], "Description").AsString(), "BuildTo");
  // The id is read from the chest's own asset, so the check follows the catalogue. The quest must
  // name the chest and no other building.
  EXPECT_EQ(QuestData::Parse(Log().Field(BuildQuests()[0], "Data JSON").AsString()).BuildsID,
            std::vector<int>{engine::LoadAsset<core::ObjectData>("objects/chest")->ID()});
}

TEST_F(TutorialManagerTest, TheFirstBoostIsFreeOnceWhileTheCleanerIsBuilt) {
  const auto workbench = Put<objects::CraftObject>("crafting/workbench");
  const int crystals = Carried().GetCountCrystal();

  // Too early: nothing happens, and the lesson can still come.
  TutorialManager::CheckBoostCraft(workbench);
  EXPECT_TRUE(recorder->shown.empty());
  // The key must be absent, because one written too early would use up the lesson before its quest
  // has begun.
  EXPECT_FALSE(Store().Has(TutorialManager::kKeySaveBoostCraft));

  Log().Add(kCleaner, "", QuestState::Active);
  TutorialManager::CheckBoostCraft(workbench);
  // The repeated call must change nothing: the balance rises by BoostPrice() once, not twice.
  TutorialManager::CheckBoostCraft(workbench);
  EXPECT_EQ(recorder->shown, std::vector<std::string>{"ActionButton"});
  EXPECT_EQ(Carried().GetCountCrystal(), crystals + workbench->BoostPrice());
}

TEST_F(TutorialManagerTest, TheDestroyLessonComesAtEachSelectionUntilItsObjectIsGone) {
  TutorialManager::ShowDestroyIntercat("TRASH_3");
  EXPECT_TRUE(recorder->shown.empty()) << "not before the yard is to be cleared";

  Log().Add(kYard, "", QuestState::Active);
  TutorialManager::ShowDestroyIntercat("TRASH_4");
  TutorialManager::ShowDestroyIntercat("TRASH_3");
  // Finishing the yard quest does not end the lesson. The object is still there, so the next
  // selection adds the second entry.
  Log().SetState(kYard, QuestState::Success);
  TutorialManager::ShowDestroyIntercat("TRASH_3");
  EXPECT_EQ(recorder->shown, (std::vector<std::string>{"ActionButton", "ActionButton"}));

  TutorialManager::HideDestroyIntercat("TRASH_4");
  EXPECT_EQ(recorder->closed, 0);
  // The first hide of TRASH_3 closes the lesson and settles it: the repeated hide leaves `closed`
  // at 1, and the show after it leaves `shown` at 2.
  TutorialManager::HideDestroyIntercat("TRASH_3");
  TutorialManager::HideDestroyIntercat("TRASH_3");
  TutorialManager::ShowDestroyIntercat("TRASH_3");
  EXPECT_EQ(recorder->closed, 1);
  EXPECT_EQ(recorder->shown.size(), 2);
}

TEST_F(TutorialManagerTest, HandHintsPointAtTheMarkedObjectUntilTheTreesAreDown) {
  using Hand = TutorialQuestUIStage::HandType;
  const Ref<engine::Node> marked = engine::Node::Create("Marked");
  const Ref<engine::Node> other = engine::Node::Create("Other");
  Mark(marked);
  Log().Add(kTree, "", QuestState::Active);

  TutorialManager::ShowObjetClickIntercat(other, "TRASH_1");
  TutorialManager::HideObjetClickIntercat(other);
  EXPECT_TRUE(recorder->hands.empty());
  EXPECT_EQ(recorder->handsClosed, 0) << "no hint of its own was shown";

  TutorialManager::ShowObjetClickIntercat(marked, "TRASH_1");
  // The hint opened by the click call is closed by the press variant of the hide call. This is the
  // one close counted below.
  TutorialManager::HideObjetPressIntercat(marked);
  TutorialManager::ShowObjetPressIntercat(marked, "TRASH_1");
  // The destroy lesson's object has its own.
  TutorialManager::ShowObjetPressIntercat(marked, "TRASH_3");
  EXPECT_EQ(recorder->hands, (std::vector<Hand>{Hand::Click, Hand::Press}));
  EXPECT_EQ(recorder->handsClosed, 1);

  // Once the tree quest has succeeded, neither hiding nor showing raises an event, so both counts
  // keep their values.
  Log().SetState(kTree, QuestState::Success);
  TutorialManager::HideObjetClickIntercat(marked);
  TutorialManager::ShowObjetClickIntercat(marked, "TRASH_1");
  EXPECT_EQ(recorder->hands.size(), 2);
  EXPECT_EQ(recorder->handsClosed, 1);
}

TEST_F(TutorialManagerTest, StartingOverForgetsEveryLesson) {
  TutorialManager::ResetTutorial();
  const std::string_view keys[] = {
      TutorialManager::kKeySaveNotEnoughEnergyAddItem, TutorialManager::kKeySaveBoostCraft,
      TutorialManager::kKeySaveNoInventorySpaceBuildContainer, TutorialManager::kKeySaveBoostGrow,
      TutorialManager::kKeyDestoryIntercat};
  for (const std::string_view key : keys) Store().SetInt(key, 1);
  // A setting that belongs to no lesson. It must survive, which shows that the reset removes its
  // own keys and does not wipe the whole store.
  Store().SetString("LanguageKey", "ru");
  TutorialManager::ResetTutorial();
  for (const std::string_view key : keys) EXPECT_FALSE(Store().Has(key)) << key;
  EXPECT_EQ(Store().GetString("LanguageKey"), "ru");
}

}  // namespace
}  // namespace quests
