/*
 * Authors quests as JSON assets and checks what the quest data makes of them. The fixture
 * registers one location and two kinds of building, and its helper adds a quest asset and loads it
 * back. The tests then take the runtime record from the quest, write it as JSON and parse it
 * again, or build records directly as generated quests do. Others look quests up in a QuestsData
 * list, set states in the shared quest log to see how a quest reports them, and ask a
 * RandomQuestData what it may order.
 */
#include "game/quests/data/quest_data.h"

#include <set>

#include "engine/base/error.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/object_data.h"
#include "game/quests/data/random_quest_data.h"
#include "tests/game/core/catalogue_fixture.h"

namespace quests {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

// The quests refer to these assets by path, so the location and both kinds are registered in the
// constructor, before a test authors its first quest.
class QuestDatas : public tests::CatalogueFixture {
 protected:
  // The ids 7, 12 and 4 differ from each other, so a location's id cannot pass for a kind's, and
  // the shed's id is higher than the well's, which lets a test tell authored order from sorted
  // order.
  QuestDatas() {
    Add("locations/yard", R"("$type": "LocationData", "locationID": 7, "sceneName": "yard")");
    Add("kinds/shed", R"("$type": "ObjectData", "id": 12, "nameBuild": "Shed")");
    Add("kinds/well", R"("$type": "ObjectData", "id": 4, "nameBuild": "Well")");
  }

  /// `members` is the inside of the quest's JSON record, after its id and name.
  static Ref<QuestData> Author(std::string_view name, float id, std::string_view members = "") {
    // The name is both the asset's path and the quest's own name, so two quests of one test need
    // different names. Extra members get a comma in front only when there are some, because JSON
    // allows no trailing comma.
    Add(fmt::format("quests/{}", name),
        fmt::format(R"("$type": "QuestData", "id": {}, "nameQuest": "{}"{}{})", id, name,
                    members.empty() ? "" : ", ", members));
    return engine::LoadAsset<QuestData>(fmt::format("quests/{}", name));
  }
};

// Energy 4, relation 6 and needRelation 9 differ, so a record that swapped these fields would
// fail.
TEST_F(QuestDatas, AnAuthoredQuestGivesTheRecordThatItRunsFrom) {
  const Ref<QuestData> quest = Author("Shed", 3, R"(
      "priority": 2, "group": "Side", "subgroup": "farm", "questType": "Build",
      "items": [{"item": "items/wood", "count": 5}, {"item": "items/stone", "count": 2}],
      "builds": ["kinds/shed", "kinds/well"], "buildsGlobalID": ["a", "b"],
      "destructionsGlobalID": ["c"], "triggersGlobalID": "gate", "countVisit": 2,
      "isPhoneTalk": true, "playerMonologue": true, "location": "locations/yard",
      "reward": [{"item": "items/gold", "count": 30}], "energy": 4, "relation": 6,
      "needRelation": 9, "showCutsceneOnEnd": true, "cutsceneKey": "Roof", "sendLetter": true,
      "offerKey": "StarterPack")");

  const core::QuestDataJSON data = quest->GetData();
  EXPECT_EQ(data.ID, 3);
  EXPECT_EQ(data.Priority, 2);
  EXPECT_EQ(data.QuestGroup, core::QuestGroup::Side);
  EXPECT_EQ(data.Subgroup, "farm");
  EXPECT_EQ(data.QuestType, core::QuestType::Build);
  EXPECT_EQ(ContentsOf(data.Items), (Contents{{kWood, 5}, {kStone, 2}}));
  // The record keeps ids in place of asset references, in the authored order: shed 12, then well
  // 4. A sorted list would give 4 first.
  EXPECT_THAT(data.BuildsID, ElementsAre(12, 4));
  EXPECT_THAT(data.BuildsGlobalID, ElementsAre("a", "b"));
  EXPECT_THAT(data.DestructionsGlobalID, ElementsAre("c"));
  EXPECT_EQ(data.TriggersGlobalID, "gate");
  EXPECT_EQ(data.CountVisit, 2);
  EXPECT_TRUE(data.IsPhoneTalk);
  EXPECT_TRUE(data.PlayerMonologue);
  // The quest names the location by its path, and the record holds that asset's locationID, 7.
  EXPECT_EQ(data.LocationID, 7);
  EXPECT_EQ(ContentsOf(data.Reward), (Contents{{kGold, 30}}));
  EXPECT_EQ(data.Energy, 4);
  EXPECT_EQ(data.Relation, 6);
  EXPECT_EQ(data.NeedRelation, 9);
  EXPECT_TRUE(data.ShowCutsceneOnEnd);
  // Only the closing cutscene was authored, so the opening flag has to stay at its default
  // although both share one cutscene key.
  EXPECT_FALSE(data.ShowCutsceneOnStart);
  EXPECT_EQ(data.CutsceneKey, "Roof");
  EXPECT_TRUE(data.SendLetter);
  EXPECT_EQ(quest->OfferKey(), "StarterPack");
  // What only orders and generated quests have is left alone.
  EXPECT_EQ(data.EndTime, "");
  EXPECT_EQ(data.Level, 0);
  EXPECT_THAT(data.AddativeItems, IsEmpty());
  EXPECT_EQ(data.LastQuest, "");
  EXPECT_EQ(data.ConversantName, "");

  // The round trip: the stored text is parsed, and writing the result again has to give the same
  // text. This catches a field that is written but not read, or read into the wrong place.
  const core::QuestDataJSON read = QuestData::Parse(quest->GetJSON());
  EXPECT_EQ(ContentsOf(read.Items), ContentsOf(data.Items));
  EXPECT_EQ(read.LocationID, 7);
  EXPECT_EQ(QuestData::ToJSON(read), quest->GetJSON());
}

TEST_F(QuestDatas, AQuestThatNamesNoLocationHasNone) {
  // An authored quest marks a missing location with -1, so that it cannot be mistaken for a
  // location whose id is 0.
  EXPECT_EQ(Author("Anywhere", 0)->GetData().LocationID, -1);
  // A record made in code starts at 0 instead, so code that means a certain place has to set
  // LocationID itself.
  EXPECT_EQ(core::QuestDataJSON(core::QuestGroup::Global, core::QuestType::Build).LocationID, 0);
}

TEST_F(QuestDatas, AGeneratedRecordReadsBackWithEveryListPresent) {
  const core::QuestDataJSON generated(core::QuestGroup::Global, core::QuestType::Destruction);
  const std::string json = QuestData::ToJSON(generated);
  // Every field is written, in the stored order.
  EXPECT_EQ(json.find(R"("ID":-1)"), 1u);
  // Comparing positions in the text fixes the order of the fields. It also shows that an empty
  // list is written as [] and not left out.
  EXPECT_LT(json.find(R"("Items":[])"), json.find(R"("AddativeItems":[])"));
  EXPECT_LT(json.find(R"("SendLetter":false)"), json.find(R"("Letter":{)"));

  const core::QuestDataJSON read = QuestData::Parse(json);
  EXPECT_EQ(read.ID, -1);
  EXPECT_EQ(read.Priority, -1);
  EXPECT_EQ(read.QuestType, core::QuestType::Destruction);
  EXPECT_EQ(read.EndTime, "");
  EXPECT_THAT(read.Items, IsEmpty());
  EXPECT_THAT(read.Reward, IsEmpty());
  EXPECT_THAT(read.NPCMovements, IsEmpty());
  EXPECT_FALSE(read.HasReward());
  // Text where a number belongs raises an error instead of quietly giving the default id.
  EXPECT_THROW(QuestData::Parse("{\"ID\": \"three\"}"), engine::Error);
}

TEST_F(QuestDatas, GeneratedRecordsTakeWhatTheirCallersGive) {
  // The two lists of stacks differ only by position: the first becomes Items, the second
  // AddativeItems. Wood and stone tell them apart.
  const core::QuestDataJSON craft({Stack(kWood, 2)}, {Stack(kStone, 1)}, core::QuestGroup::Global,
                                  core::QuestType::FindItem);
  EXPECT_EQ(ContentsOf(craft.Items), (Contents{{kWood, 2}}));
  EXPECT_EQ(ContentsOf(craft.AddativeItems), (Contents{{kStone, 1}}));
  EXPECT_EQ(craft.ID, -1);

  // The well comes first here, the reverse of the order in the fixture, so the ids 4, 12 below
  // show that the caller's order is kept.
  const std::vector<Ref<core::ObjectData>> kinds{engine::LoadAsset<core::ObjectData>("kinds/well"),
                                                 engine::LoadAsset<core::ObjectData>("kinds/shed")};
  const core::QuestDataJSON interact({"W1"}, kinds, core::QuestGroup::Global,
                                     core::QuestType::Interact);
  EXPECT_THAT(interact.BuildsID, ElementsAre(4, 12));
  EXPECT_THAT(interact.BuildsGlobalID, ElementsAre("W1"));
  EXPECT_EQ(interact.Priority, -1);
}

TEST_F(QuestDatas, EnergyAloneIsAReward) {
  // Either part is enough: energy without items here, items without energy in the next check. A
  // quest with neither has no reward.
  EXPECT_TRUE(Author("Rest", 1, R"("energy": 5)")->HasReward());
  EXPECT_TRUE(Author("Pay", 2, R"("reward": [{"item": "items/gold", "count": 1}])")->HasReward());
  EXPECT_FALSE(Author("Nothing", 4)->HasReward());
  EXPECT_EQ(ContentsOf(Author("Paid", 5, R"("reward": [{"item": "items/hat", "count": 1},
      {"item": "items/gold", "count": 8}])")
                           ->GetRewards()),
            (Contents{{kHat, 1}, {kGold, 8}}));
}

TEST_F(QuestDatas, QuestsAreFoundByTheirExactIdOrName) {
  Author("Three", 3);
  Author("Half", 3.5);
  Author("Again", 3);
  // Two quests share the id 3, and the list puts "Three" before "Again", so the order of this list
  // decides which of them an id finds.
  Add("quests", R"("$type": "QuestsData", "questDatas": ["quests/Half", "quests/Three",
      "quests/Again"], "questSettings": [{"name": "Main", "group": "Main", "show": true}])");
  const Ref<QuestsData> all = engine::LoadAsset<QuestsData>("quests");

  // The first match wins, so id 3 gives "Three".
  EXPECT_EQ(all->GetQuestDataByID(3)->NameQuest(), "Three");
  // Ids are fractional numbers and are compared whole: 3.5 finds "Half" and is not cut down to 3.
  EXPECT_EQ(all->GetQuestDataByID(3.5f)->NameQuest(), "Half");
  EXPECT_EQ(all->GetQuestDataByID(4), nullptr);
  // The name still reaches the quest that its shared id cannot.
  EXPECT_EQ(all->GetQuestDataByName("Again")->ID(), 3);
  EXPECT_EQ(all->GetQuestDataByName("again"), nullptr);
  ASSERT_EQ(all->QuestSettings().size(), 1u);
  EXPECT_TRUE(all->QuestSettings()[0].Show());
}

TEST_F(QuestDatas, TheQuestLogSaysWhetherAQuestRunsOrHasSucceeded) {
  const Ref<QuestData> quest = Author("Well", 1);
  engine::QuestLog& log = engine::GetQuestLog();
  log.Add("Well", "WellText", engine::QuestState::Unassigned);

  // Each pair holds the expected IsActive and IsSuccess. A quest that waits for its hand-in still
  // counts as running, and a failed one counts as neither.
  const std::pair<engine::QuestState, std::pair<bool, bool>> cases[] = {
      {engine::QuestState::Unassigned, {false, false}},
      {engine::QuestState::Active, {true, false}},
      {engine::QuestState::ReturnToNPC, {true, false}},
      {engine::QuestState::Success, {false, true}},
      {engine::QuestState::Failure, {false, false}},
  };
  for (const auto& [state, expected] : cases) {
    log.SetState("Well", state);
    EXPECT_EQ(quest->IsActive(), expected.first) << engine::QuestStateName(state);
    EXPECT_EQ(quest->IsSuccess(), expected.second) << engine::QuestStateName(state);
  }
  // Recipes and characters ask through the catalogue's interface.
  log.SetState("Well", engine::QuestState::Success);
  const Ref<core::QuestCondition> condition = quest;
  EXPECT_TRUE(condition->IsSuccess());
}

// Each item is there for one rule: the chair needs too high a level, the beam costs one more than
// the plank, and the secret is barred from random quests.
TEST_F(QuestDatas, AnOrderAsksOnlyForWhatTheBuildingMakesAtItsLevelAndPrice) {
  AddItem("plank", 20, R"("itemType": "Resources", "price": 10, "useInRandomQuests": true)",
          "goods");
  AddItem("beam", 21, R"("itemType": "Resources", "price": 11, "useInRandomQuests": true)",
          "goods");
  AddItem("secret", 22, R"("itemType": "Resources", "price": 1, "useInRandomQuests": false)",
          "goods");
  AddItem("chair", 23, R"("itemType": "Resources", "price": 2, "useInRandomQuests": true)",
          "goods");
  const auto recipe = [](int id, std::string_view item, int level) {
    Add(fmt::format("recipes/{}", id),
        fmt::format(R"("$type": "RecipeData", "id": {}, "levelBuild": {},
            "result": {{"count": 1, "item": "goods/{}"}})",
                    id, level, item));
  };
  recipe(1, "chair", 3);
  recipe(2, "plank", 1);
  recipe(3, "beam", 1);
  // The secret passes on level and on price, which leaves its useInRandomQuests flag as the one
  // thing that keeps it out.
  recipe(4, "secret", 0);
  Add("kinds/saw", R"("$type": "ObjectData", "id": 30, "nameBuild": "Saw",
      "recipes": ["recipes/1", "recipes/2", "recipes/3", "recipes/4"])");
  // The same building is listed at level 1 and at level 0, so the two entries differ by level
  // alone.
  Add("orders", R"("$type": "RandomQuestData", "level": 1, "relation": 2,
      "craftObjects": [{"Level": 1, "Data": "kinds/saw"}, {"Level": 0, "Data": "kinds/saw"}],
      "priceResources": {"min": 2, "max": 5})");
  const Ref<RandomQuestData> orders = engine::LoadAsset<RandomQuestData>("orders");

  // The price limit is inclusive: at 10 the plank (10) is offered and the beam (11) is not. A
  // limit of 11 lets in both.
  EXPECT_EQ(ContentsOf(orders->CraftObjects()[0].GetResources(10)), (Contents{{20, 1}}));
  EXPECT_EQ(ContentsOf(orders->CraftObjects()[0].GetResources(11)), (Contents{{20, 1}, {21, 1}}));
  // At level 0 the limit of 100 does not help: the chair needs level 3, the plank and the beam
  // level 1, and the secret is barred.
  EXPECT_THAT(orders->CraftObjects()[1].GetResources(100), IsEmpty());

  // The upper bound is exclusive, so a range of 2 to 5 gives 2, 3 or 4. With 200 draws, an even
  // draw would hardly ever miss one of the three.
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(orders->PriceResources().GetValue());
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

}  // namespace
}  // namespace quests
