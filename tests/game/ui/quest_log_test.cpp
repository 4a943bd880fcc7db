/*
 * Checks the text that lists quests with their stages, and that its overlay starts switched off in
 * the HUD. Quests are written to the log first and then built from it by name.
 */
#include "game/ui/screens/hud/debug/quest_log.h"

#include "engine/dialogue/dialogue.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quest.h"
#include "tests/game/player/player_test.h"

namespace ui {
namespace {

using engine::QuestState;

class QuestLogTest : public tests::PlayerTest {
 protected:
  /// A quest of the log, with its stages.
  std::unique_ptr<quests::Quest> Begin(const std::string& name, core::QuestType type,
                                       std::vector<core::FastItem> items = {}) {
    core::QuestDataJSON data(core::QuestGroup::Main, type);
    data.Items = std::move(items);
    engine::GetQuestLog().Add(name, "", QuestState::Active);
    // The factory is given just the name below, so the quest's data must already be in the log as
    // JSON.
    engine::GetQuestLog().SetField(name, "Data JSON", quests::QuestData::ToJSON(data));
    return quests::QuestFactory::GetQuest(name);
  }
};

TEST_F(QuestLogTest, ListsEachQuestWithItsStagesAndMarksTheCurrentOnesGreen) {
  // No quests give an empty text, without even a separator line.
  EXPECT_EQ(QuestLog::Listing({}, nullptr), "");

  // Holding no wood, the first quest stays on its item stage; the second has only its last one.
  const auto wood = Begin("Wood", core::QuestType::FindItem, {Stack("wood", 2)});
  const auto talk = Begin("Talk", core::QuestType::TalkNPC);
  // Two marks are independent here: the header is green for the quest passed as current, while a
  // stage is green when its own quest stands on it. Talk therefore has a plain header above a
  // green stage.
  EXPECT_EQ(QuestLog::Listing({wood.get(), talk.get()}, wood.get()),
            "----------------------\n"
            "<color=#00ff44>Wood FindItemQuest</color>\n"
            "<color=#00ff44>StageItemQuest</color>  \n"
            "FinishQuest  \n"
            "----------------------\n"
            "Talk TalkNPCQuest\n"
            "<color=#00ff44>FinishQuest</color>  \n");
}

TEST_F(QuestLogTest, TheHudShowsItOnlyToDevelopers) {
  const engine::Ref<engine::Node> hud =
      engine::LoadAsset<engine::Node>("screens/GameplayMenu")->Instantiate();
  const engine::Ref<engine::Node> overlay = hud->Find("QuestLog");
  ASSERT_TRUE(overlay);
  // This reads the overlay's own switch, so an inactive parent could not make the check pass by
  // accident.
  EXPECT_FALSE(overlay->IsActiveSelf());
}

}  // namespace
}  // namespace ui
