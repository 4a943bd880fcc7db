/*
 * Checks how conversations reach the rest of the game: the dialogue screen, the camera, the
 * player's items and energy, the phone and the trigger zones. A small hand-made database feeds the
 * engine's dialogue, and the fixture's Audience listens on the event bus and writes down what is
 * asked of the screens and the camera, in order. Tests start a conversation directly, through a
 * trigger, through the phone or by walking into a zone, step it with Continue, and compare the
 * trace. Script functions are run as text, and their results are read back from the inventory, the
 * status and the dialogue variables.
 */
#include "game/quests/dialogue/dialogue_events.h"

#include "engine/assets/localization.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "game/characters/interactive_trigger.h"
#include "game/characters/phone.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/player/drone/dron.h"
#include "game/player/states/move_state.h"
#include "game/player/states/phone_state.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/dialogue/player_dialogue_inventory_handler.h"
#include "game/quests/quests_manager.h"
#include "game/world/locations/level_manager.h"
#include "tests/game/player/player_test.h"

namespace quests {
namespace {

using engine::Ref;
using events::ICameraHandler;
using testing::ElementsAre;
using testing::IsEmpty;

/// Mila and the player, and the player thinking aloud.
std::unique_ptr<engine::DialogueDatabase> SmallDatabase() {
  // Entry 0 of each conversation carries no line and only links to the first spoken one. An entry
  // without a speaker belongs to the conversant, and one without links is the last, so the
  // Continue after it ends the conversation.
  auto database = std::make_unique<engine::DialogueDatabase>();
  // PlayerDrone lacks the isPlayer flag and only has "Player" within its name, which is what the
  // framing test needs from it.
  database->actors = {{.name = "Player", .isPlayer = true},
                      {.name = "PlayerDrone"},
                      {.name = "Mila"},
                      {.name = "Pixel"}};
  database->conversations = {
      {.title = "MilaQuests",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1}},
                   {.id = 1, .line = "MilaHello", .links = {2}},
                   {.id = 2, .speaker = "PlayerDrone", .line = "Beep", .links = {3}},
                   {.id = 3, .speaker = "Player", .line = "Hello"}}},
      {.title = "MilaAndPixel",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .speaker = "Pixel", .line = "Beep"}}},
      // The drone's own talk, which names it.
      {.title = "Dron",
       .actor = "Player",
       .conversant = "Pixel",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Beep"}}},
      {.title = "PlayerQuests",
       .conversant = "Player",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Think"}}},
      {.title = "Zone",
       .conversant = "Player",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "ZoneLine"}}},
  };
  return database;
}

/// Hears what conversations ask of the screens and the camera.
struct Audience : engine::Object,
                  events::IDialogueUIHandler,
                  ICameraHandler,
                  events::IGlobalMessageUIHandler,
                  events::IPhoneUIHandler {
  void SetActivePhone(bool value) override { trace.push_back(value ? "phone on" : "phone off"); }
  void ShowDialogue() override { trace.push_back("show"); }
  void CloseDialogue() override { trace.push_back("close"); }

  void SetTarget(Ref<engine::Node>, engine::Vector3) override {}
  void SetTarget(Ref<engine::Node>, engine::Vector3, engine::Vector3) override {}
  void SetTarget(Ref<engine::Node>, engine::Vector3, engine::Vector3, ShowType) override {}
  // Of the SetTarget overloads, this one alone is recorded; a framing sent through another would
  // be missing from the trace.
  void SetTarget(Ref<engine::Node> target, engine::Vector3, engine::Vector3, float,
                 ShowType type) override {
    framed = target;
    showType = type;
    trace.push_back("frame");
  }
  void SetPlayer(Ref<engine::Node>, engine::Vector3) override { trace.push_back("player"); }
  void SetRotation(engine::Vector3) override {}
  void UpdateOffset() override {}
  void SetActiveCamera(bool) override {}

  void ShowMessage(Ref<engine::Sprite>, std::string_view) override {}
  void ShowNewQuestMessage(std::string_view) override {}
  // The count comes as a size without a sign, and the sign in the text tells adding from removing:
  // a removal of 2 reads "-2 Wood".
  void AddItemMessage(Ref<core::Item> item, int count) override {
    messages.push_back(fmt::format("+{} {}", count, item->NamKey()));
  }
  void RemoveItemMessage(Ref<core::Item> item, int count) override {
    messages.push_back(fmt::format("-{} {}", count, item->NamKey()));
  }
  void AddRelationMessage(Ref<engine::Sprite>, std::string_view, int) override {}
  void RemoveRelationMessage(Ref<engine::Sprite>, std::string_view, int) override {}
  void AddEnergyMessage(int count) override {
    messages.push_back(fmt::format("+{} energy", count));
  }
  void RemoveEnergyMessage(int) override {}

  // Calls in the order they came, so that a test can check, for instance, that the camera goes
  // back to the player before the screen closes.
  std::vector<std::string> trace;
  std::vector<std::string> messages;
  // The target and type of the latest framing; an earlier one is overwritten.
  Ref<engine::Node> framed;
  ShowType showType = ShowType::All;
};

/// Someone who walks about and is not the player.
struct Passer : engine::Object, objects::IInteractivePerson {
  Ref<engine::Node> SceneObject() const override { return {}; }
  void OnInteractive() override {}
  void OnPersonEnter(Ref<objects::InteractiveObject>) override {}
  void OnPersonExit(Ref<objects::InteractiveObject>) override {}
};

// Puts the dialogue manager, the small database, a player and Mila's node in place before each
// test. The Audience subscribes before the player is spawned, so its trace starts empty only if
// spawning sends none of the recorded events.
class Conversations : public tests::PlayerTest {
 protected:
  Conversations() {
    engine::LoadAsset<engine::Node>("templates/managers/dialogue")->Instantiate();
    // The asset system takes over the database, and the dialogue works with what Add returns.
    dialogue.SetDatabase(
        engine::GetSystem<engine::Assets>().Add("dialogue/small", SmallDatabase()));
    core::EventBus::Subscribe(&audience);
    player = SpawnPlayer();
    // This node has a trigger and the event bridge but nothing that gives the camera a target,
    // which one test below relies on.
    mila = Spawn(R"({"name": "Mila", "components": [
        {"$type": "ConversationTrigger", "title": "MilaQuests"}, {"$type": "ConversationEvents"}]})");
  }

  engine::Dialogue& dialogue = engine::GetDialogue();
  Audience audience;
  Ref<player::PlayerController> player;
  Ref<engine::Node> mila;
};

TEST_F(Conversations, TheBridgeOpensTheScreenFramesEachSpeakerAndGivesTheCameraBack) {
  EXPECT_FALSE(DialogueEvents::IsDialogue());
  // Mila is not in the scene: the actor who started the conversation is framed in her place.
  ASSERT_TRUE(dialogue.StartConversation("MilaQuests", &player->GetNode()));
  EXPECT_TRUE(DialogueEvents::IsDialogue());
  EXPECT_THAT(audience.trace, ElementsAre("show", "frame"));
  EXPECT_EQ(audience.framed, player->CameraTargetView());
  // The target is the player's, yet the type is Other, because the type follows who speaks and not
  // whose node stands in.
  EXPECT_EQ(audience.showType, ICameraHandler::ShowType::Other);

  // A name that merely contains "Player" counts as the player.
  dialogue.Conversation().Continue();
  EXPECT_EQ(audience.showType, ICameraHandler::ShowType::Player);
  EXPECT_EQ(audience.framed, player->CameraTargetView());

  // The first of these two reaches Hello, the third framed line; the second finds no link after it
  // and ends the conversation.
  dialogue.Conversation().Continue();
  dialogue.Conversation().Continue();
  EXPECT_FALSE(DialogueEvents::IsDialogue());
  EXPECT_THAT(audience.trace, ElementsAre("show", "frame", "frame", "frame", "player", "close"));

  // A line heard after the end changes nothing.
  const std::size_t heard = audience.trace.size();
  // Calls the bridge directly, past the engine, since an ended conversation would send no line of
  // its own.
  DialogueEvents::Instance()->OnConversationLine(dialogue.Database()->conversations[0].entries[1]);
  EXPECT_EQ(audience.trace.size(), heard);
}

TEST_F(Conversations, TheDroneIsFramedWhenItChimesInOnSomebodyElsesTalk) {
  const Ref<player::Dron> drone = player->GetDron();
  ASSERT_TRUE(drone);
  ASSERT_TRUE(dialogue.StartConversation("MilaAndPixel", &player->GetNode()));
  EXPECT_EQ(audience.framed, drone->CameraTargetView());
  // It goes about with the player, and is drawn only where the player may be.
  EXPECT_EQ(audience.showType, ICameraHandler::ShowType::All);
  dialogue.Conversation().End();

  // And so in its own talks.
  ASSERT_TRUE(dialogue.StartConversation("Dron", &player->GetNode(), &drone->GetNode()));
  EXPECT_EQ(audience.framed, drone->CameraTargetView());
  EXPECT_EQ(audience.showType, ICameraHandler::ShowType::All);
}

TEST_F(Conversations, ASpeakerWhoseNodeCannotSpeakKeepsTheCameraWhereItIs) {
  // The screen still opens for a speaker without a camera target; just the framing is left out. At
  // the end the camera is given to the player all the same, so the closing steps do not depend on
  // an earlier framing.
  ASSERT_TRUE(mila->Get<engine::ConversationTrigger>()->StartConversation(&player->GetNode()));
  EXPECT_THAT(audience.trace, ElementsAre("show"));
  dialogue.Conversation().End();
  EXPECT_THAT(audience.trace, ElementsAre("show", "player", "close"));
}

TEST_F(Conversations, ScriptsCountAndChangeItemsByKeyInEitherLanguage) {
  ASSERT_TRUE(dialogue.IsRegistered("IsContains"));
  Carried().AddItem(Stack("wood", 3));
  // The key 'Wood' has to find the same 3 items whichever language is selected. The loop leaves
  // Russian selected for the rest of the test, which the check by the Russian name needs.
  for (const char* language : {"en", "ru"}) {
    engine::GetSystem<engine::Localization>().SelectLanguage(language);
    EXPECT_TRUE(dialogue.IsTrue("IsContains('Wood') == 3")) << language;
  }
  // The name in the current language still serves.
  EXPECT_TRUE(dialogue.IsTrue("IsContains('Древесина') == 3"));
  // An unknown name counts as 0 here instead of failing the script, unlike ChangeItem below, which
  // logs an error.
  EXPECT_TRUE(dialogue.IsTrue("IsContains('Nothing such') == 0"));

  // One step of a running inventory: the number passed to ChangeItem, what is held after it, and
  // the message shown.
  struct Case {
    double change;
    int held;
    const char* message;
  };
  // Fractions are cut towards zero and a removal stops at what is held. Starting from 3: -2.9
  // takes 2 and leaves 1, 2.9 adds 2 and gives 3, 0 changes nothing but still shows a message, and
  // -10 takes the 3 there are and reports 3, not 10.
  for (const Case& step : {Case{-2.9, 1, "-2 Wood"}, Case{2.9, 3, "+2 Wood"}, Case{0, 3, "+0 Wood"},
                           Case{-10, 0, "-3 Wood"}}) {
    audience.messages.clear();
    EXPECT_TRUE(dialogue.RunScript(fmt::format("ChangeItem('Wood', {})", step.change)));
    EXPECT_EQ(CountOf("wood"), step.held) << step.change;
    EXPECT_THAT(audience.messages, ElementsAre(step.message)) << step.change;
  }

  audience.messages.clear();
  // The script itself still succeeds; the failure shows in the log, and no message reaches the
  // player.
  EXPECT_TRUE(dialogue.RunScript("ChangeItem('Nothing such', 2)"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Item Nothing such not found")));
  EXPECT_THAT(audience.messages, IsEmpty());
}

TEST_F(Conversations, ARewardIsPaidForTheAuthoredQuestOfTheIdCutTowardsZero) {
  engine::Assets& assets = engine::GetSystem<engine::Assets>();
  // Gift pays two kinds of items and energy, while Thanks has no reward at all, so that the two
  // paths can be told apart.
  assets.AddJson("quests/Gift", R"({"$type": "QuestData", "id": 12, "nameQuest": "Gift",
      "reward": [{"item": "items/wood", "count": 2}, {"item": "items/stone", "count": 1}],
      "energy": 3})");
  assets.AddJson("quests/Thanks", R"({"$type": "QuestData", "id": 13, "nameQuest": "Thanks"})");
  assets.AddJson("quests", R"({"$type": "QuestsData", "questDatas": ["quests/Gift",
      "quests/Thanks"]})");
  Spawn(R"({"components": [{"$type": "QuestsManager"}]})");
  quests::QuestsManager::SetQuestsData(engine::LoadAsset<quests::QuestsData>("quests"));
  // A known starting value: with the 3 of the reward it has to come to 4.
  Status().Energy().SetValue(1);

  // 12.7 is cut to 12, the id of Gift; rounding would have picked 13, which pays nothing.
  EXPECT_TRUE(dialogue.RunScript("Reward(12.7)"));
  EXPECT_EQ(CountOf("wood"), 2);
  EXPECT_EQ(CountOf("stone"), 1);
  EXPECT_EQ(Status().Energy().Value(), 4);
  EXPECT_THAT(audience.messages, ElementsAre("+2 Wood", "+1 Stone", "+3 energy"));

  // A quest without a reward, and an id without a quest, give nothing.
  audience.messages.clear();
  EXPECT_TRUE(dialogue.RunScript("Reward(13); Reward(14); Reward(-1)"));
  EXPECT_THAT(audience.messages, IsEmpty());
  EXPECT_EQ(CountOf("wood"), 2);

  // A relation rises, never falls below 0, and is nobody's for an unknown name.
  EXPECT_TRUE(dialogue.RunScript("Relation('Mila', 5.9); Relation('Mila', -50)"));
  EXPECT_EQ(dialogue.Variable("MilaRelation").AsInt(), 0);
  EXPECT_TRUE(dialogue.RunScript("Relation('Mila', 5); Relation('Nobody', 5)"));
  EXPECT_EQ(dialogue.Variable("MilaRelation").AsInt(), 5);
  EXPECT_EQ(dialogue.Variable("NobodyRelation").AsInt(), 0);
  EXPECT_THAT(audience.messages, IsEmpty());
  // The quest data was set through a static call, so it is taken away again before the next test.
  quests::QuestsManager::SetQuestsData(nullptr);
}

TEST_F(Conversations, ThePlayersMonologueRunsOnThePhoneAndIsSaved) {
  const Ref<characters::Phone> phone = engine::FindComponent<characters::Phone>();
  ASSERT_TRUE(phone);
  // Set before the talk so that its name can be looked for in the saved text once the talk ends.
  dialogue.SetVariable("Thought", engine::Value(true));
  // The phone adds "Quests" to the name, so "Player" starts PlayerQuests. The last argument tells
  // whether this is a call: with false the player does not enter the phone state.
  phone->ConversationStart("Player", player, false);
  EXPECT_TRUE(phone->IsDialogue());
  EXPECT_NE(player->CurrentState(),
            Ref<core::AbstractState>(player->GetState<player::PhoneState>()));
  // A second request while it runs is dropped.
  phone->ConversationStart("Mila", player, false);
  EXPECT_EQ(dialogue.Conversation().Conversation()->title, "PlayerQuests");

  dialogue.Conversation().Continue();
  EXPECT_FALSE(phone->IsDialogue());
  EXPECT_THAT(session::SaveManager::GetData().Quests().Value(), testing::HasSubstr("Thought"));
  // The phone was not raised for a monologue, so nothing may ask to put it away.
  EXPECT_THAT(audience.trace, testing::Not(testing::Contains("phone off")));
}

TEST_F(Conversations, ACallHoldsThePhoneToThePlayersEarUntilItEnds) {
  const Ref<characters::Phone> phone = engine::FindComponent<characters::Phone>();
  ASSERT_TRUE(phone);
  phone->ConversationStart("Player", player, true);
  EXPECT_EQ(player->CurrentState(),
            Ref<core::AbstractState>(player->GetState<player::PhoneState>()));
  // PlayerQuests has a single line, so one Continue ends the call and returns the player to
  // moving.
  dialogue.Conversation().Continue();
  EXPECT_EQ(player->CurrentState(),
            Ref<core::AbstractState>(player->GetState<player::MoveState>()));
  EXPECT_THAT(audience.trace, testing::Contains("phone off"));
}

TEST_F(Conversations, AZoneCountsEachVisitOfThePlayerAndPlaysItsConversation) {
  const auto zone = Spawn(R"({"name": "Zone", "components": [
      {"$type": "ConversationTrigger", "title": "Zone"}, {"$type": "ConversationEvents"},
      {"$type": "InteractiveTrigger", "objectKey": "TRIGGER", "globalID": "TRIGGER_7"}]})")
                        ->Get<characters::InteractiveTrigger>();
  // The counter is named after the level and the zone's globalID, not its objectKey, so two zones
  // sharing a key on one level are counted apart.
  const std::string counter =
      characters::InteractiveTrigger::CounterName(world::LevelManager::LevelID(), "TRIGGER_7");
  EXPECT_EQ(characters::InteractiveTrigger::CounterName(3, "T1"), "3 T1 Trigger");
  // The zone offers no interaction of its own; stepping into it is what sets it off.
  EXPECT_FALSE(zone->IsCanInteract());

  zone->OnPersonEnter(player);
  EXPECT_EQ(dialogue.Variable(counter).AsInt(), 1);
  EXPECT_EQ(dialogue.Conversation().Conversation()->title, "Zone");
  // Walking out and in again during the conversation counts, and starts nothing new.
  zone->OnPersonExit(player);
  zone->OnPersonEnter(player);
  EXPECT_EQ(dialogue.Variable(counter).AsInt(), 2);
  dialogue.Conversation().Continue();
  EXPECT_FALSE(dialogue.IsConversationActive());
  // The bridge and the zone both ask for the screen, and both close it.
  EXPECT_THAT(audience.trace, ElementsAre("show", "show", "frame", "close", "player", "close"));

  // Only the player's visits count: the counter stays at 2 and no conversation starts for anyone
  // else.
  Passer passer;
  zone->OnPersonEnter(&passer);
  EXPECT_EQ(dialogue.Variable(counter).AsInt(), 2);
  EXPECT_FALSE(dialogue.IsConversationActive());
}

}  // namespace
}  // namespace quests
