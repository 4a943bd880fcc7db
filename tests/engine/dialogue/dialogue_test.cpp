/*
 * Checks the variables and the quest log behind the dialogue, and how both travel through a save
 * string. Authored content forms the base and play lies over it: a save holds what play changed,
 * Reset drops those changes, and ApplySaveString lays them over whatever content is present by
 * then. Several tests therefore save, reset, sometimes swap the content, and apply again. Quest
 * changes are also followed through the signals of the log.
 */
#include "engine/dialogue/dialogue.h"

#include "engine/assets/assets.h"
#include "engine/base/error.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Quest states combine as bits, so one query can ask for several of them at once.
constexpr QuestState kRunning = QuestState::Active | QuestState::ReturnToNPC;

class DialogueTest : public tests::WorldTest {
 protected:
  // One quest is active and one unassigned, each with a Data ID that play leaves alone, which lets
  // tests tell authored quests from new ones.
  DialogueTest() {
    quests.SetAuthored({{"Wake", QuestState::Active, {{"Data ID", 1}}},
                        {"Clean", QuestState::Unassigned, {{"Data ID", 2}}}});
  }

  /// Puts the name of each quest whose state is announced into `announced`, and "|" for each
  /// tracker update.
  void Listen() {
    quests.onStateChanged.Add(&dialogue,
                              [this](const std::string& name) { announced.push_back(name); });
    quests.onTrackerUpdate.Add(&dialogue, [this] { announced.push_back("|"); });
  }

  // Must stay ahead of quests, which refers to the log inside this dialogue.
  Dialogue& dialogue = GetDialogue();
  QuestLog& quests = dialogue.Quests();
  std::vector<std::string> announced;
};

TEST_F(DialogueTest, WhatIsUnsetReadsAsNothing) {
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 0);
  EXPECT_FALSE(dialogue.Variable("MiraRelation").AsBool());
  EXPECT_EQ(quests.Field("Wake", "Data JSON").AsString(), "");

  // Writing a field does not create the quest, and an unknown quest reads as Unassigned.
  quests.SetField("Gone", "Track", false);
  EXPECT_FALSE(quests.Contains("Gone"));
  EXPECT_EQ(quests.State("Gone"), QuestState::Unassigned);
}

TEST_F(DialogueTest, ListsQuestsInLogOrderAndAnnouncesStates) {
  Listen();
  quests.Add("0. Build", "BuildTo", QuestState::Active);
  quests.SetState("Clean", QuestState::ReturnToNPC);
  // The same state a second time is announced again.
  quests.SetState("Clean", QuestState::ReturnToNPC);
  quests.SetField("0. Build", "Track", true);
  quests.SetState("Nobody's", QuestState::Success);

  // Adding a quest and setting a state each give the name and then a tracker update. Setting a
  // field gives neither, nor does setting the state of a quest the log lacks.
  EXPECT_THAT(announced, ElementsAre("0. Build", "|", "Clean", "|", "Clean", "|"));
  // The authored quests come first in their own order, followed by the one added in play.
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Wake", "Clean", "0. Build"));
  EXPECT_THAT(quests.Names(QuestState::Active), ElementsAre("Wake", "0. Build"));
  // Track alone is not enough: it was set above, but tracking also needs Trackable.
  EXPECT_FALSE(quests.IsTrackingEnabled("0. Build"));
  quests.SetField("0. Build", "Trackable", true);
  EXPECT_TRUE(quests.IsTrackingEnabled("0. Build"));

  // Adding under a name already in the log starts over, so the tracking switched on before is off
  // again.
  quests.Add("0. Build", "Again", QuestState::Active);
  EXPECT_FALSE(quests.IsTrackingEnabled("0. Build"));
}

TEST_F(DialogueTest, ADeletedQuestStaysDeleted) {
  quests.Add("3. Дрова для печи", "Wood", QuestState::Active);
  // Listening starts after the quest is added, so its own announcement stays out of the trace.
  Listen();
  // One quest comes from the content and one from play; deletion must hold for both.
  for (const char* name : {"Wake", "3. Дрова для печи"}) {
    quests.Delete(name);
    quests.SetState(name, QuestState::Success);
    quests.SetField(name, "Track", true);
    // Writing to a deleted quest is ignored rather than treated as an error, so the script still
    // succeeds.
    EXPECT_TRUE(dialogue.RunScript(fmt::format(
        "set_quest_field('{0}', 'Check', true); set_quest_state('{0}', 'Active')", name)));
    EXPECT_THAT(announced, IsEmpty()) << name;
    EXPECT_FALSE(quests.Contains(name)) << name;
    EXPECT_EQ(quests.Field(name, "Track").IsSet(), false) << name;
  }
  EXPECT_THAT(quests.Names(kEveryQuestState), ElementsAre("Clean"));

  // The deletion itself is part of the save: Reset brings the authored Wake back, and applying the
  // save removes it again.
  const std::string saved = dialogue.GetSaveString();
  dialogue.Reset();
  EXPECT_TRUE(quests.Contains("Wake"));
  dialogue.ApplySaveString(saved);
  EXPECT_THAT(quests.Names(kEveryQuestState), ElementsAre("Clean"));

  // Only an explicit Add brings the name back, and the quest then stands last in the log, not in
  // its authored place.
  quests.Add("Wake", "Back", QuestState::Active);
  EXPECT_EQ(quests.Field("Wake", "Data ID").IsSet(), false) << "a new quest, not the authored one";
  EXPECT_THAT(quests.Names(kEveryQuestState), ElementsAre("Clean", "Wake"));
}

TEST_F(DialogueTest, SaveStringCarriesPlayOverToNewerContent) {
  // Quotes, a backslash, a dollar sign and non-ASCII letters all have to survive the round trip,
  // as a value and within a name.
  const std::string awkward = R"(Mira's $5 \' "quoted" — Мира's $)";
  dialogue.SetVariable("$it's", awkward);
  dialogue.SetVariable("MiraRelation", 12);
  dialogue.SetVariable("Half", 0.5);
  dialogue.SetVariable("Met", true);
  quests.Delete("Wake");
  quests.SetState("Clean", QuestState::Active);
  quests.SetField("Clean", "Заметка", awkward);
  quests.Add("0. Build", awkward, QuestState::Active);
  const std::string saved = dialogue.GetSaveString();
  // Although names and values contain them, the save string has no single quote and no dollar sign
  // in it.
  EXPECT_EQ(saved.find_first_of("'$"), std::string::npos);

  dialogue.Reset();
  EXPECT_FALSE(dialogue.Variable("MiraRelation").IsSet());
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Wake"));

  // Stands for content that changed after the save: Clean has a new Data ID and the quest New has
  // appeared.
  quests.SetAuthored({{"Wake", QuestState::Active},
                      {"Clean", QuestState::Unassigned, {{"Data ID", 20}}},
                      {"New", QuestState::Active}});
  dialogue.ApplySaveString(saved);
  EXPECT_EQ(dialogue.Variable("$it's").AsString(), awkward);
  // Comparing raw values shows that whole numbers, fractions and booleans each keep their type.
  EXPECT_EQ(dialogue.Variable("MiraRelation").Raw(), Value(12));
  EXPECT_EQ(dialogue.Variable("Half").Raw(), Value(0.5));
  EXPECT_EQ(dialogue.Variable("Met").Raw(), Value(true));
  // Wake stays deleted, Clean takes its state from the save, New comes from the content, and the
  // quest added in play goes last.
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Clean", "New", "0. Build"));
  // Play never wrote this field, so the newer content's 20 counts and not the earlier 2.
  EXPECT_EQ(quests.Field("Clean", "Data ID").AsInt(), 20);
  EXPECT_EQ(quests.Field("Clean", "Заметка").AsString(), awkward);
  EXPECT_EQ(quests.Field("0. Build", "Description").AsString(), awkward);
  // Saving again gives the same text, so nothing of the newer content has slipped into what play
  // changed.
  EXPECT_EQ(dialogue.GetSaveString(), saved);
}

TEST_F(DialogueTest, SaveStringLiesOverTheDatabase) {
  auto database = std::make_unique<DialogueDatabase>();
  database->quests = {{"1. Проснуться", QuestState::Active, {{"Track", true}}},
                      {"2. Clean.up", QuestState::Unassigned}};
  database->variables = {{"MiraRelation", 3}, {"Greeted", false}};
  // The quests of the database take the place of those set in the constructor.
  dialogue.SetDatabase(GetSystem<Assets>().Add("dialogue/other", std::move(database)));
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 3);
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("1. Проснуться"));

  dialogue.SetVariable("MiraRelation", 7);
  quests.SetState("2. Clean.up", QuestState::Active);
  quests.SetState("1. Проснуться", QuestState::Success);
  const std::string saved = dialogue.GetSaveString();
  EXPECT_THAT(saved, testing::Not(testing::HasSubstr("Greeted"))) << "only what play changed";

  dialogue.Reset();
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 3);
  dialogue.ApplySaveString(saved);
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 7);
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("2. Clean.up"));
  // Play changed only the state of this quest, so its authored field still shows through.
  EXPECT_TRUE(quests.Field("1. Проснуться", "Track").AsBool());

  dialogue.SetVariable("MiraRelation", Value());
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 3) << "back to the database's";
}

// The texts fail in different ways: one is no save at all, one has a number where a quest belongs,
// and two give a variable a list or null. In each case the earlier value of Met must survive, so a
// bad save may not be applied halfway.
TEST_F(DialogueTest, UnreadableSaveStringChangesNothing) {
  dialogue.SetVariable("Met", true);
  for (const char* text : {"os.exit()", R"({"variables":{},"quests":{"changed":7}})",
                           R"({"variables":{"Met":[1]}})", R"({"variables":{"Met":null}})"}) {
    EXPECT_THROW(dialogue.ApplySaveString(text), Error) << text;
    EXPECT_TRUE(dialogue.Variable("Met").AsBool());
  }
  EXPECT_THROW(dialogue.SetVariable("Met", Value::List{1}), Error);
}

}  // namespace
}  // namespace engine
