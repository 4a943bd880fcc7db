/*
 * Copies a fixture project into the temporary source folder and compiles it in two ways. The first
 * test compiles it untouched, mounts the output and plays a conversation through twice, so that
 * the second talk depends on the variables and quest state that the first one left. The second
 * test spoils the database in one place at a time and checks the single problem that comes of it,
 * then does the same for a node that names an unknown conversation.
 */
#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/assets/remote_content.h"
#include "engine/dialogue/conversation_trigger.h"
#include "engine/dialogue/dialogue.h"
#include "engine/platform/files.h"
#include "tests/tools/content/compiler_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DialogueDatabaseTest : public CompilerTest {
 protected:
  // The base class has set up the folders by now, so the copy lands in this test's own source
  // folder and the tests can overwrite it without touching the fixture.
  DialogueDatabaseTest() {
    std::filesystem::copy(DIALOGUE_FIXTURE, folders.source,
                          std::filesystem::copy_options::recursive);
  }

  std::string Database() const { return ReadFile(folders.source / "dialogue/database.lua"); }
};

TEST_F(DialogueDatabaseTest, TheGameRunsTheCompiledConversations) {
  // The code folder exists but is empty, so a key that is used counts as used because of the
  // content itself, which is what the check on the warnings is about.
  folders.code = folder.Path() / "code";
  create_directories(folders.code);
  const content::CompileResult result = Compile();
  ASSERT_THAT(result.problems, IsEmpty());
  EXPECT_THAT(result.warnings, IsEmpty()) << "the lines and the quest's texts use their keys";

  World world;
  MountContent(folders.output);
  Dialogue& dialogue = GetDialogue();
  // The conversation reads and changes this count through the two functions below, which capture
  // it by reference. It goes from 3 to 1, so the changes passed to ChangeItem add up to -2.
  int wood = 3;
  dialogue.RegisterFunction("IsContains",
                            [&](const std::string& item) { return item == "wood" ? wood : 0; });
  dialogue.RegisterFunction("ChangeItem", [&](const std::string&, int change) { wood += change; });
  const std::string quest = "2. Дрова. Для печи";
  EXPECT_EQ(dialogue.Quests().State(quest), QuestState::Active);
  EXPECT_TRUE(dialogue.Quests().Field(quest, "Track").AsBool());
  EXPECT_EQ(dialogue.Variable("MilaRelation").AsInt(), 10);

  const Ref<Node> player = Node::Create("Player");
  const Ref<Node> mila = Node::Create("Mila");
  const Ref<ConversationTrigger> trigger = mila->Add<ConversationTrigger>();
  trigger->SetTitle("MilaQuests");
  ASSERT_TRUE(trigger->StartConversation(player));
  ConversationRunner& runner = dialogue.Conversation();
  // An entry's line holds a key of the string table "Dialogue", not the text itself. That is why
  // this check goes through Translate, while the later ones compare bare keys such as "Thanks".
  GetSystem<Localization>().SelectLanguage("ru");
  EXPECT_EQ(Translate("Dialogue", runner.CurrentEntry()->line), "Ты, должно быть, новенький.");
  EXPECT_TRUE(GetSystem<Assets>().Contains(runner.Speaker()->portrait.name));
  ASSERT_EQ(runner.Replies().size(), 2u);
  // Choosing a reply does not yet bring the answer: one Continue leads to "Thanks" and another
  // ends the conversation. The wood, the quest and the relation, which rises by 5, are checked
  // after that.
  runner.Choose(0);
  runner.Continue();
  EXPECT_EQ(runner.CurrentEntry()->line, "Thanks");
  runner.Continue();
  EXPECT_FALSE(dialogue.IsConversationActive());
  EXPECT_EQ(wood, 1);
  EXPECT_EQ(dialogue.Quests().State(quest), QuestState::Success);
  EXPECT_EQ(dialogue.Variable("MilaRelation").AsInt(), 15);

  // Entry 1, "MilaAgain", has the condition variable('Met'), which starts out false and is set by
  // the script of entry 2. So it is passed over in the first talk and greets the player in this
  // one.
  ASSERT_TRUE(trigger->StartConversation(player));
  EXPECT_EQ(runner.CurrentEntry()->line, "MilaAgain");
  ASSERT_EQ(runner.Replies().size(), 1u) << "the quest is done";
  EXPECT_EQ(runner.Replies()[0]->line, "Bye");
}

TEST_F(DialogueDatabaseTest, NamesEachMistakeWithItsFileAndPlace) {
  // The first place where from occurs is replaced by to, and expected has to be part of the
  // problem that results.
  struct Case {
    std::string from, to, expected;
  };
  const Case cases[] = {
      {"speaker = \"Mila\", line = \"MilaAgain\"", "speaker = \"Mlia\", line = \"MilaAgain\"",
       "conversation \"MilaQuests\", entry 1: there is no actor \"Mlia\""},
      {"conversant = \"Mila\"", "conversant = \"Mlia\"",
       "conversation \"MilaQuests\": there is no actor \"Mlia\" to be its conversant"},
      {"links = { 4 }", "links = { 4, 7 }",
       "conversation \"MilaQuests\", entry 3: it links to no entry 7"},
      {"{ id = 5, speaker = \"Player\", line = \"Bye\" },",
       "{ id = 5, speaker = \"Player\", line = \"Bye\" }, { id = 5, line = \"Bye\" },",
       "conversation \"MilaQuests\", entry 5: the id is there twice"},
      {"condition = \"variable('Met')\"", "condition = \"variable('Met'); variable(\"",
       "conversation \"MilaQuests\", entry 1: the condition is no Lua expression"},
      {"script = \"set_variable('Met', true)\"", "script = \"set_variable('Met', true\"",
       "conversation \"MilaQuests\", entry 2: the script is no Lua"},
      {"line = \"Bye\"", "line = \"Ciao\"",
       "line: the string table \"Dialogue\" has no key \"Ciao\""},
      {"{ id = 0, links = { 1 } }", "{ id = 0, line = \"Think\", links = { 1 } }",
       "conversation \"PlayerQuests\", entry 0: the start entry is never said"},
      {"title = \"PlayerQuests\"", "title = \"MilaQuests\"",
       "there are two conversations \"MilaQuests\""},
      {"state = \"Active\"", "state = \"Done\"", "a quest has no state \"Done\""},
      {"Description = \"WoodDescription\"", "Description = \"WoodDesc\"",
       "fields: Description: the string table \"Quests\" has no key \"WoodDesc\""},
      {"Met = false", "Met = { false }", "the variable \"Met\" is no number, boolean or text"},
      {"portrait = \"portraits/mila\"", "portrait = \"portraits/mlia\"",
       "no asset \"portraits/mlia\""},
  };
  const std::string original = Database();
  for (const auto& [from, to, expected] : cases) {
    std::string text = original;
    // Stops the test if the fixture no longer holds the text. Without this, replace would get npos
    // as its position and throw.
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
    // Starts from the original text in each round, so mistakes do not pile up from case to case.
    Write({{"dialogue/database.lua", text}});
    // ElementsAre with one matcher allows exactly one problem, so a mistake that also set off a
    // second complaint would fail here. The path starts with "content/" although the folder on
    // disk is called "source".
    EXPECT_THAT(Compile().problems, ElementsAre(AllOf(StartsWith("content/dialogue/database.lua"),
                                                      HasSubstr(expected))))
        << to;
  }

  // Puts the sound database back first, as the last case left a wrong portrait in it that would
  // count as a second problem. The mistake now lies in the node's file, so that file has to be
  // named.
  Write({{"dialogue/database.lua", original},
         {"mila.lua", "return node 'Mila' { ConversationTrigger { title = 'MilaTalk' } }"}});
  EXPECT_THAT(Compile().problems,
              ElementsAre(AllOf(StartsWith("content/mila.lua"),
                                HasSubstr("has no conversation \"MilaTalk\""))));
}

}  // namespace
}  // namespace tests
