// Ilya's chapter as the real content tells it: his call after Vera's friendship, the talks that
// lead from one of the Works' puzzles to the next, and the stations that its quests ask for.

#include "engine/assets/assets.h"
#include "engine/dialogue/database.h"
#include "engine/dialogue/dialogue.h"
#include "engine/dialogue/quest_log.h"
#include "game/core/records/quest_data_json.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "tests/game/player/player_test.h"

namespace quests {
namespace {

using engine::QuestState;
using testing::ElementsAre;

constexpr std::string_view kNeighbours = "Vera. Good neighbours";
constexpr std::string_view kCall = "Ilya. A call from upriver";
constexpr std::string_view kUpTheRoad = "Ilya. Up the road";
constexpr std::string_view kPipes = "Ilya. The first pipes";
constexpr std::string_view kSort = "Ilya. Sorting the rubbish";
constexpr std::string_view kVirus = "Ilya. The sick terminal";
constexpr std::string_view kLocked = "Ilya. Locked doors";

constexpr int kYard = 3;
constexpr int kHall = 4;

/// A quest of the chapter: what it is, and where and which stations it asks for.
struct Link {
  std::string name;
  core::QuestType type;
  int locationID;
  std::vector<std::string> stations;
  bool operator==(const Link&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Link& step) {
    return out << step.name << " in " << step.locationID << " at "
               << testing::PrintToString(step.stations);
  }
};

class IlyasChapter : public tests::PlayerTest {
 protected:
  IlyasChapter() {
    engine::LoadAsset<engine::Node>("templates/managers/dialogue")->Instantiate();
    dialogue.SetDatabase(engine::LoadAsset<engine::DialogueDatabase>("dialogue/database"));
    QuestsManager::SetQuestsData(engine::LoadAsset<QuestsData>("quests/quests"));
    Log().SetState("Opening. Tools", QuestState::Success);
  }
  ~IlyasChapter() override { QuestsManager::SetQuestsData(nullptr); }

  static engine::QuestLog& Log() { return engine::GetQuestLog(); }
  /// The quest waits for its talk, and is the one that the player follows.
  static void Follow(std::string_view name) {
    Log().SetState(std::string(name), QuestState::ReturnToNPC);
    Log().SetField(std::string(name), "Track", true);
  }

  /// Plays the conversation to its end, taking the first reply wherever there is a choice, and
  /// gives the keys of the lines that were not the player's.
  std::vector<std::string> Play(std::string_view title) {
    engine::ConversationRunner& runner = dialogue.Conversation();
    std::vector<std::string> lines;
    if (!runner.Start(title, nullptr, nullptr, nullptr)) return lines;
    while (runner.IsActive()) {
      const engine::DialogueEntry* entry = runner.CurrentEntry();
      if (entry && !entry->line.empty() && entry->speaker != "Player") lines.push_back(entry->line);
      if (!runner.Replies().empty()) runner.Choose(0);
      runner.Continue();
    }
    return lines;
  }

  engine::Dialogue& dialogue = engine::GetDialogue();
};

TEST_F(IlyasChapter, IlyaCallsAfterVerasFriendshipAndLeadsFromPuzzleToPuzzle) {
  // The road's barrier puzzles the player until Ilya calls, and opens as he does.
  dialogue.SetVariable("2 TRIGGER_4 Trigger", 1);
  EXPECT_THAT(Play("RoadToTheWorks"), ElementsAre("RoadClosed", "RoadAskAround"));
  Follow(kNeighbours);
  Play("VeraQuests");
  EXPECT_EQ(Log().State(std::string(kCall)), QuestState::Active);
  EXPECT_THAT(Play("RoadToTheWorks"), testing::IsEmpty());

  Follow(kCall);
  EXPECT_THAT(Play("IlyaQuests"), ElementsAre("IlyaCallHello", "IlyaCallPoison", "IlyaCallRoad"));
  EXPECT_EQ(Log().State(std::string(kCall)), QuestState::Success);
  EXPECT_EQ(Log().State(std::string(kUpTheRoad)), QuestState::Active);

  Follow(kUpTheRoad);
  EXPECT_THAT(Play("IlyaQuests"), ElementsAre("IlyaYardWelcome", "IlyaYardPipes"));
  EXPECT_EQ(Log().State(std::string(kUpTheRoad)), QuestState::Success);
  EXPECT_EQ(Log().State(std::string(kPipes)), QuestState::Active);

  // While a puzzle is under way, he has a tip for it.
  const std::pair<std::string_view, std::string> tips[] = {
      {kPipes, "IlyaPipesTip"}, {kSort, "IlyaSortTip"}, {kVirus, "IlyaVirusTip"}};
  for (const auto& [quest, tip] : tips) {
    Log().SetState(std::string(quest), QuestState::Active);
    EXPECT_THAT(Play("IlyaQuests"), ElementsAre(tip));
    Log().SetState(std::string(quest), QuestState::Success);
  }

  const int relation = dialogue.Variable("IlyaRelation").AsInt();
  Follow(kLocked);
  EXPECT_THAT(Play("IlyaQuests"),
              ElementsAre("IlyaLockedThanks", "IlyaLockedRest", "IlyaGuardsPlan"));
  EXPECT_EQ(Log().State(std::string(kLocked)), QuestState::Success);
  EXPECT_GT(dialogue.Variable("IlyaRelation").AsInt(), relation);
  // The hack has woken the guards: he has a tip for getting past them, once.
  EXPECT_THAT(Play("IlyaQuests"), ElementsAre("IlyaGuardsTip"));
}

TEST_F(IlyasChapter, ItsQuestsAskForTheWorksStationsInTurn) {
  std::vector<Link> chain;
  for (engine::Ref<QuestData> quest = engine::LoadAsset<QuestData>("quests/chapters/works_call");
       quest && chain.size() < 10; quest = quest->NextQuestInSubgroup()) {
    const core::QuestDataJSON data = quest->GetData();
    chain.push_back({quest->NameQuest(), quest->Type(), data.LocationID, quest->BuildsGlobalID()});
    EXPECT_TRUE(Log().Contains(quest->NameQuest())) << quest->NameQuest() << " is not in the log";
  }
  using core::QuestType;
  EXPECT_THAT(chain,
              ElementsAre(Link{std::string(kCall), QuestType::TalkNPC, kYard, {}},
                          Link{std::string(kUpTheRoad), QuestType::TalkNPC, kYard, {}},
                          Link{std::string(kPipes), QuestType::Puzzle, kHall, {"STATIC_SCENE_10"}},
                          Link{std::string(kSort), QuestType::Puzzle, kYard, {"STATIC_SCENE_10"}},
                          Link{std::string(kVirus), QuestType::Puzzle, kHall, {"STATIC_SCENE_20"}},
                          Link{std::string(kLocked), QuestType::TalkNPC, kYard, {}}));

  // The call sends Ilya home to the yard.
  const core::QuestDataJSON call =
      engine::LoadAsset<QuestData>("quests/chapters/works_call")->GetData();
  ASSERT_EQ(call.NPCMovements.size(), 1u);
  EXPECT_EQ(call.NPCMovements[0].NPCName, "Ilya");
  EXPECT_EQ(call.NPCMovements[0].locationID, kYard);
}

}  // namespace
}  // namespace quests
