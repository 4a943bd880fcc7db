/*
 * Plays short conversations from a small database and compares one ordered trace of everything
 * that happens. Signals, spoken lines and the Note script function append to that trace, so a test
 * sees how scripts, lines and start or end events interleave. A conversation starts through a
 * trigger on a node or directly through the dialogue, and Choose and Continue on the runner then
 * move it along. Tests empty the trace between stages, so each comparison covers just the latest
 * one.
 */
#include "engine/dialogue/conversation_trigger.h"

#include "engine/assets/assets.h"
#include "engine/dialogue/dialogue.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds three conversations whose entry 0 has no line and only links to the possible openings. In
// MilaQuests the first opening needs the variable Met, which the script of the second one sets, so
// a first talk opens with MilaHello and a later one with MilaAgain. Closed has a single opening
// that can never come, and PlayerQuests names the player as conversant.
std::unique_ptr<DialogueDatabase> ExampleDatabase() {
  auto database = std::make_unique<DialogueDatabase>();
  database->actors = {{.name = "Player", .isPlayer = true}, {.name = "Mila"}};
  database->quests = {{"2. Wood", QuestState::Active}};
  database->conversations = {
      {.title = "MilaQuests",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1, 2}},
                   {.id = 1, .line = "MilaAgain", .condition = "variable('Met')", .links = {4}},
                   {.id = 2,
                    .line = "MilaHello",
                    .script = "Note('hello'); set_variable('Met', true)",
                    .links = {3, 5, 6}},
                   {.id = 3,
                    .speaker = "Player",
                    .line = "AskWood",
                    .condition = "quest_state('2. Wood') == 'Active'",
                    .script = "Note('ask')",
                    .links = {4}},
                   {.id = 5, .speaker = "Player", .line = "AskNothing", .condition = "false"},
                   {.id = 6, .speaker = "Player", .line = "Bye", .script = "Note('bye')"},
                   {.id = 4,
                    .line = "GiveWood",
                    .script = "Note('give'); set_quest_state('2. Wood', 'Success')"}}},
      {.title = "Closed",
       .conversant = "Mila",
       .entries = {{.id = 0, .links = {1}}, {.id = 1, .line = "Never", .condition = "false"}}},
      {.title = "PlayerQuests",
       .conversant = "Player",
       .entries = {{.id = 0, .links = {1}},
                   {.id = 1, .line = "Think", .script = "Note('think')", .links = {2}},
                   {.id = 2, .line = "ThinkMore"}}},
  };
  return database;
}

class ConversationTest : public tests::WorldTest {
 protected:
  // The nodes are spawned by the member initialisers, which run before this body, so their
  // components can be listened to here.
  ConversationTest() {
    dialogue.SetDatabase(GetSystem<Assets>().Add("dialogue/example", ExampleDatabase()));
    dialogue.RegisterFunction(
        "Note", [this](const std::string& what) { trace.push_back("script " + what); });
    // The dialogue's own signals are traced as "bridge" and those on the trigger's node as
    // "owner", which keeps the two apart in the expected order.
    Listen(dialogue.onConversationStart, "bridge start");
    Listen(dialogue.onConversationEnd, "bridge end");
    dialogue.onLine.Add(
        &dialogue, [this](const DialogueEntry& entry) { trace.push_back("line " + entry.line); });
    // Traced to show that it stays silent: the exact traces below leave no room for this text,
    // even where the player holds both parts.
    Listen(player->Get<ConversationEvents>()->onConversationStart, "player's own start");
    Listen(mila->Get<ConversationEvents>()->onConversationStart, "owner start");
    Listen(mila->Get<ConversationEvents>()->onConversationEnd, "owner end");
  }

  /// Traces the signal, with the actor's name and whether a conversation is active then.
  void Listen(Signal<Ref<Node>>& signal, std::string what) {
    // The name is looked up when the signal fires, so an actor that is already gone would show as
    // "none".
    signal.Add(&dialogue, [this, what](Ref<Node> actor) {
      trace.push_back(what + " " + (actor ? actor->Name() : "none") +
                      (dialogue.IsConversationActive() ? " active" : ""));
    });
  }

  // Hands over the trace and leaves an empty one behind, so the next check sees only newer events.
  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

  std::vector<std::string> ReplyLines() const {
    std::vector<std::string> lines;
    for (const DialogueEntry* reply : runner.Replies()) lines.push_back(reply->line);
    return lines;
  }

  // Members are initialised in the order they are declared: the runner comes from the dialogue and
  // the trigger from mila, so each must follow its source.
  Dialogue& dialogue = GetDialogue();
  ConversationRunner& runner = dialogue.Conversation();
  std::vector<std::string> trace;
  const Ref<Node> player =
      Spawn(R"({"name":"Player","components":[{"$type":"ConversationEvents"}]})");
  const Ref<Node> mila = Spawn(R"({"name":"Mila","components":[
      {"$type":"ConversationTrigger","title":"MilaQuests"},{"$type":"ConversationEvents"}]})");
  const Ref<ConversationTrigger> trigger = mila->Get<ConversationTrigger>();
};

TEST_F(ConversationTest, TheBridgeHearsFirstAtTheStartAndLastAtTheEnd) {
  EXPECT_TRUE(trigger->StartConversation(player));
  // Both start signals come before the first script, and an entry's script runs before its line is
  // announced.
  EXPECT_THAT(TakeTrace(), ElementsAre("bridge start Player active", "owner start Player active",
                                       "script hello", "line MilaHello"));
  EXPECT_TRUE(dialogue.IsConversationActive());
  EXPECT_EQ(runner.Speaker()->name, "Mila");
  EXPECT_EQ(runner.SpeakerNode(), mila) << "the conversant is the trigger's node";
  // AskNothing is linked as well, but its condition is false, so it is left out and Bye moves up
  // to index 1.
  EXPECT_THAT(ReplyLines(), ElementsAre("AskWood", "Bye"));

  runner.Choose(0);
  EXPECT_EQ(runner.Speaker()->name, "Player");
  EXPECT_EQ(runner.SpeakerNode(), player);
  EXPECT_THAT(ReplyLines(), IsEmpty()) << "the player's own line is no choice";
  // Moves on to GiveWood, whose script completes the quest.
  runner.Continue();
  EXPECT_EQ(dialogue.Quests().State("2. Wood"), QuestState::Success);
  // GiveWood has no links, so continuing from it ends the conversation.
  runner.Continue();
  EXPECT_THAT(TakeTrace(), ElementsAre("script ask", "line AskWood", "script give", "line GiveWood",
                                       "owner end Player", "bridge end Player"));
  EXPECT_FALSE(dialogue.IsConversationActive());
  EXPECT_EQ(runner.CurrentEntry(), nullptr);

  // The first talk left Met set to true, so MilaAgain now qualifies and is taken before MilaHello.
  // The trigger's own node is passed as the actor.
  EXPECT_TRUE(trigger->StartConversation(mila));
  EXPECT_EQ(runner.CurrentEntry()->line, "MilaAgain") << "the first opening that may come";
  EXPECT_THAT(TakeTrace(),
              ElementsAre("bridge start Mila active", "owner start Mila active", "line MilaAgain"))
      << "the owner hears once, though it plays both parts";
}

TEST_F(ConversationTest, AStartThatCannotHappenRaisesNothing) {
  ASSERT_TRUE(dialogue.StartConversation("PlayerQuests", player, player));
  EXPECT_THAT(TakeTrace(), ElementsAre("bridge start Player active", "script think", "line Think"))
      << "a start without a trigger has no owner";

  EXPECT_FALSE(trigger->StartConversation(player)) << "one conversation at a time";
  EXPECT_EQ(runner.CurrentEntry()->line, "Think");
  runner.End();
  EXPECT_THAT(TakeTrace(), ElementsAre("bridge end Player"));

  // No conversation is titled Nobody, while Closed exists but has no opening whose condition
  // holds. Both must fail before a start signal is raised.
  for (const char* title : {"Nobody", "Closed"}) {
    trigger->SetTitle(title);
    EXPECT_FALSE(trigger->StartConversation(player)) << title;
    EXPECT_FALSE(dialogue.IsConversationActive()) << title;
  }
  EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(ConversationTest, AReplyOutOfRangeOrAFailingScriptDoesNotStopTheConversation) {
  // Registering Note again replaces the one that traces. Its failure cuts the MilaHello script
  // short before set_variable, so Met stays unset.
  dialogue.RegisterFunction("Note", [](const std::string&) -> Value { throw Error("broken"); });
  ASSERT_TRUE(trigger->StartConversation(player));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_FALSE(dialogue.Variable("Met").AsBool()) << "the script stopped where it failed";
  // Only the indexes 0 and 1 are on offer, so this leaves the current entry as it is.
  runner.Choose(2);
  EXPECT_EQ(runner.CurrentEntry()->line, "MilaHello");
  runner.Choose(1);
  runner.Continue();
  // Exactly one error, from the script of Bye; the choice out of range logged none.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
  EXPECT_THAT(TakeTrace(), testing::Contains("owner end Player"));
}

TEST_F(ConversationTest, ASceneChangeEndsTheConversationWhileItsOwnerIsThere) {
  ASSERT_TRUE(trigger->StartConversation(player));
  TakeTrace();
  // The step after this carries the change out. The owner's signal must be raised before its node
  // goes, since afterwards mila reads empty.
  world.ChangeScene("Next", Template(R"({"children":[]})"));
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("owner end Player", "bridge end Player"));
  EXPECT_FALSE(dialogue.IsConversationActive());
  EXPECT_FALSE(mila);
}

}  // namespace
}  // namespace engine
