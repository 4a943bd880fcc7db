/*
 * Drives a QuestLogicObject through a gate written as JSON, with a lamp and a flag as its visible
 * results. A test writes the quest's state into the log, announces the change through
 * QuestsManager, and looks at which child has become active. The tests differ in whether the state
 * is set before the gate is created, while its level loads, or after that.
 */
#include "game/quests/quest_logic_object.h"

#include "engine/dialogue/dialogue.h"
#include "game/quests/quests_manager.h"
#include "tests/game/world/level_test.h"

namespace quests {
namespace {

using engine::QuestState;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

/// A gate whose lamp lights while the quest "Gate" is active, and whose flag, authored for the
/// mask of the running states, should never rise.
class QuestLogics : public tests::LevelTest {
 protected:
  QuestLogics() {
    Add("quests/Gate", R"("$type": "QuestData", "id": 1, "nameQuest": "Gate")");
    engine::GetQuestLog().Add("Gate", "", QuestState::Abandoned);
  }

  // Doubled braces stand for single ones in the formatted text. The quest is inserted as raw JSON,
  // so a caller can pass null without quotes.
  static std::string Gate(bool startOnAwake, std::string_view quest = R"("quests/Gate")") {
    return fmt::format(R"({{"name": "Gate", "components": [{{"$type": "QuestLogicObject",
        "questData": {}, "startOnAwake": {}, "logics": [
          {{"State": "Active", "OnChangeState": [
            {{"target": {{"$ref": "Lamp"}}, "action": "SetActive", "argument": true}}]}},
          {{"State": 66, "OnChangeState": [
            {{"target": {{"$ref": "Flag"}}, "action": "SetActive", "argument": true}}]}}]}}],
        "children": [{{"name": "Lamp", "active": false}}, {{"name": "Flag", "active": false}}]}})",
                       quest, startOnAwake);
  }

  Ref<engine::Node> Part(std::string_view name) const { return world.Root().Find(name); }
  static void Announce(QuestState state) {
    // The log is written before the announcement, so that the gate finds the new state when it
    // hears of it.
    engine::GetQuestLog().SetState("Gate", state);
    QuestsManager::OnUpdateQuest(nullptr, nullptr);
  }
};

TEST_F(QuestLogics, ReactOnceToEachNewStateAndNeverToAMask) {
  Enter(Gate(false));
  Step();
  const Ref<engine::Node> lamp = Part("Lamp");
  EXPECT_FALSE(lamp->IsActiveSelf());  // Abandoned at set-up: nothing to do.

  Announce(QuestState::Active);
  EXPECT_TRUE(lamp->IsActiveSelf());
  // The lamp is put out by hand, so that a second reaction to the same state would show.
  lamp->SetActive(false);
  Announce(QuestState::Active);  // Seen already.
  EXPECT_FALSE(lamp->IsActiveSelf());

  // A different state in between makes Active new again, and the lamp lights once more.
  Announce(QuestState::ReturnToNPC);
  Announce(QuestState::Active);
  EXPECT_TRUE(lamp->IsActiveSelf());
  EXPECT_FALSE(Part("Flag")->IsActiveSelf());
}

TEST_F(QuestLogics, ReactAtCreationWhenAskedToAndOnlyOnceTheLevelHasLoadedOtherwise) {
  engine::GetQuestLog().SetState("Gate", QuestState::Active);
  Load(Gate(true));
  EXPECT_TRUE(Part("Lamp")->IsActiveSelf());
  // The lamp was lit during creation. Put out here, it has to stay dark through the load, or the
  // gate would have reacted twice.
  Part("Lamp")->SetActive(false);
  ASSERT_TRUE(StepUntil(&world::LevelManager::IsLoad));
  Step(2);
  EXPECT_FALSE(Part("Lamp")->IsActiveSelf());
}

TEST_F(QuestLogics, WaitForTheLevelBeforeTheirFirstLook) {
  engine::GetQuestLog().SetState("Gate", QuestState::Active);
  Load(Gate(false));
  EXPECT_FALSE(Part("Lamp")->IsActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return Part("Lamp")->IsActiveSelf(); }));
  EXPECT_TRUE(world::LevelManager::IsLoad());
}

TEST_F(QuestLogics, WithoutAQuestSayWhereAndNeverReact) {
  Enter(Gate(false, "null"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Need set quest data on object: Gate")));
  Announce(QuestState::Active);
  EXPECT_FALSE(Part("Lamp")->IsActiveSelf());
}

}  // namespace
}  // namespace quests
