#include "engine/dialogue/dialogue.h"

#include "engine/base/error.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr QuestState kRunning = QuestState::Active | QuestState::ReturnToNPC;

class DialogueTest : public testing::Test {
 protected:
  DialogueTest() {
    quests.SetAuthored({{"Wake", QuestState::Active, {{"Data ID", 1}}},
                        {"Clean", QuestState::Unassigned, {{"Data ID", 2}}}});
  }

  Dialogue dialogue;
  QuestLog& quests = dialogue.Quests();
};

TEST_F(DialogueTest, WhatIsUnsetReadsAsNothing) {
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 0);
  EXPECT_FALSE(dialogue.Variable("MiraRelation").AsBool());
  EXPECT_EQ(quests.Field("Wake", "Data JSON").AsString(), "");

  quests.SetField("Gone", "Track", false);
  EXPECT_FALSE(quests.Contains("Gone"));
  EXPECT_EQ(quests.State("Gone"), QuestState::Unassigned);
}

TEST_F(DialogueTest, ListsQuestsInLogOrderAndAnnouncesStates) {
  int announcements = 0;
  quests.onStateSet.Add(&dialogue, [&] { ++announcements; });
  quests.Add("0. Build", "BuildTo", QuestState::Active);
  quests.SetState("Clean", QuestState::ReturnToNPC);
  quests.SetField("0. Build", "Track", true);

  EXPECT_EQ(announcements, 2);
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Wake", "Clean", "0. Build"));
  EXPECT_THAT(quests.Names(QuestState::Active), ElementsAre("Wake", "0. Build"));
  EXPECT_FALSE(quests.IsTrackingEnabled("0. Build"));
  quests.SetField("0. Build", "Trackable", true);
  EXPECT_TRUE(quests.IsTrackingEnabled("0. Build"));

  quests.Add("0. Build", "Again", QuestState::Active);
  EXPECT_FALSE(quests.IsTrackingEnabled("0. Build"));
}

TEST_F(DialogueTest, SaveStringCarriesPlayOverToNewerContent) {
  const std::string awkward = R"(Mira's $5 \' "quoted")";
  dialogue.SetVariable("$it's", awkward);
  dialogue.SetVariable("MiraRelation", 12);
  quests.Delete("Wake");
  quests.SetState("Clean", QuestState::Active);
  quests.Add("0. Build", awkward, QuestState::Active);
  const std::string saved = dialogue.GetSaveString();
  EXPECT_EQ(saved.find_first_of("'$"), std::string::npos);

  dialogue.Reset();
  EXPECT_FALSE(dialogue.Variable("MiraRelation").IsSet());
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Wake"));

  quests.SetAuthored({{"Wake", QuestState::Active},
                      {"Clean", QuestState::Unassigned, {{"Data ID", 20}}},
                      {"New", QuestState::Active}});
  dialogue.ApplySaveString(saved);
  EXPECT_EQ(dialogue.Variable("$it's").AsString(), awkward);
  EXPECT_EQ(dialogue.Variable("MiraRelation").AsInt(), 12);
  EXPECT_THAT(quests.Names(kRunning), ElementsAre("Clean", "New", "0. Build"));
  EXPECT_EQ(quests.Field("Clean", "Data ID").AsInt(), 20);
  EXPECT_EQ(quests.Field("0. Build", "Description").AsString(), awkward);
}

TEST_F(DialogueTest, UnreadableSaveStringChangesNothing) {
  dialogue.SetVariable("Met", true);
  for (const char* text : {"os.exit()", R"({"variables":{},"quests":{"changed":7}})"}) {
    EXPECT_THROW(dialogue.ApplySaveString(text), Error);
    EXPECT_TRUE(dialogue.Variable("Met").AsBool());
  }
}

}  // namespace
}  // namespace engine
