/*
 * Tests what the people's data derives from assets, the saved game and the quest log: relation
 * levels, gift scores, cool-downs, quests and orders. Answers about cool-downs and open places
 * depend on records in the save, so the tests add these first and look again afterwards.
 * `PassSeconds` moves the clock over the edge of a cool-down. The relation test puts two quests
 * into a known state for each row of its table, so that no row depends on the one before.
 */
#include "game/core/catalogue/npc_data.h"

#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/save/data.h"
#include "game/quests/quest_utility.h"
#include "tests/game/characters/character_test.h"

namespace core {
namespace {

using engine::QuestState;
using session::SaveManager;

class Catalogue : public tests::CharacterTest {};

TEST_F(Catalogue, LevelsAreNamedByTheLastOneReachedAndTheScaleNeverTopsBelowZero) {
  for (const auto& [score, name] : std::vector<std::pair<int, std::string>>{
           {-5, "A"}, {0, "A"}, {12, "B"}, {30, "C"}, {99, "C"}}) {
    EXPECT_EQ(People()->GetNameProgressRelation(score), name) << score;
  }
  EXPECT_EQ(People()->GetMaxProgressRelation(), 30);

  Add("sour", R"("$type": "AllNPCData", "progressRelations": [{"name": "Foe",
      "minRelationScore": -20}, {"name": "Rival", "minRelationScore": -5}])");
  const auto sour = engine::LoadAsset<AllNPCData>("sour");
  // Both minimums are negative, yet the top of the scale is 0 rather than -5. A score of -30 lies
  // below every minimum and still gets the lowest level.
  EXPECT_EQ(sour->GetMaxProgressRelation(), 0);
  EXPECT_EQ(sour->GetNameProgressRelation(-30), "Foe");
}

TEST_F(Catalogue, AGiftIsWorthWhatItsFirstCategorySays) {
  EXPECT_EQ(Ann()->GetRelationScore(engine::LoadAsset<Item>("items/wood")), 8);
  EXPECT_EQ(Ann()->GetRelationScore(engine::LoadAsset<Item>("items/stone")), 8) << "first of two";
  EXPECT_EQ(Ann()->GetRelationScore(engine::LoadAsset<Item>("items/berries")), 1);
  // Finds a quest by the item it rewards: wood leads to Ann's quest, stone to none.
  EXPECT_EQ(Ann()->GetQuestByItemIDReward(Stack("wood").ID())->NameQuest(), "Ann. Help");
  EXPECT_FALSE(Ann()->GetQuestByItemIDReward(Stack("stone").ID()));
}

TEST_F(Catalogue, CoolDownsComeFromTheFirstLocationThatHoldsTheRecord) {
  EXPECT_FALSE(Ann()->CanGift()) << "no record anywhere";
  EXPECT_EQ(Ann()->GiftTime(), 0);

  save::NonPlayerCharacters& characters = SaveManager::GetData().NonPlayerCharacters();
  // After 7200 seconds the time left is 0, which is not yet enough. Counting the 1 second of the
  // other record would leave 7199.
  characters.UpdateObject(Record("NPC_1", "Ann", kYonder, 7200));
  characters.UpdateObject(Record("NPC_9", "Ann", kPlace, 1));  // A later location does not count.
  EXPECT_FALSE(Ann()->CanGift()) << "exactly the cool-down is not yet past it";
  EXPECT_FALSE(Ann()->CanTalk());
  EXPECT_EQ(Ann()->GiftTime(), 0);

  PassSeconds(1);
  EXPECT_TRUE(Ann()->CanGift());
  EXPECT_TRUE(Ann()->CanTalk());
  // The time left goes on below zero once the cool-down is over.
  EXPECT_EQ(Ann()->TalkTime(), -1);

  // His long wait is over, so it must be the missing relation that rules out the gift.
  characters.UpdateObject(Record("NPC_2", "Bob", kYonder, 100000));
  EXPECT_FALSE(Bob()->CanGift()) << "he keeps no relation";
  EXPECT_LT(Bob()->GiftTime(), 0);
}

TEST_F(Catalogue, RelationQuestsFollowTheRelation) {
  // Differs from the other quest in that it may be restarted, which shows in the second row of the
  // table.
  Add("quests/AnnAgain", R"("$type": "QuestData", "id": 91, "nameQuest": "Ann. Again",
      "minRelation": 10, "isRestartQuest": true)");
  Add("people/ann2", R"("$type": "NPCData", "conversantName": "Ann2",
      "quests": ["quests/AnnHelp", "quests/AnnAgain"])");
  const auto ann = engine::LoadAsset<NPCData>("people/ann2");
  struct Case {
    QuestState before;
    int relation;
    QuestState help;   // Not to be done again.
    QuestState again;  // To be done again.
  };
  // Both quests need a relation of 10. Below it an active quest is taken back, and a finished one
  // is reset just if it can be restarted. From 10 on an unassigned quest becomes active, while one
  // further along keeps its state.
  const std::vector<Case> cases = {
      {QuestState::Active, 5, QuestState::Unassigned, QuestState::Unassigned},
      {QuestState::Success, 5, QuestState::Success, QuestState::Unassigned},
      {QuestState::Unassigned, 10, QuestState::Active, QuestState::Active},
      {QuestState::ReturnToNPC, 12, QuestState::ReturnToNPC, QuestState::ReturnToNPC},
      {QuestState::Success, 40, QuestState::Success, QuestState::Success},
  };
  for (const Case& each : cases) {
    for (const std::string name : {"Ann. Help", "Ann. Again"}) {
      // Deleted first so that nothing is left from the row before. Tracking is switched on so that
      // the check below can see it go off under 10.
      Log().Delete(name);
      Log().Add(name, "", each.before);
      Log().SetField(name, "Track", true);
    }
    ann->SetRelation(each.relation);
    EXPECT_EQ(ann->RelationValue(), each.relation);
    ann->UpdateRelation(each.relation);
    EXPECT_EQ(Log().State("Ann. Help"), each.help) << each.relation;
    EXPECT_EQ(Log().State("Ann. Again"), each.again) << each.relation;
    EXPECT_EQ(quests::QuestUtility::IsTracking("Ann. Help"), each.relation >= 10) << each.relation;
  }
  EXPECT_TRUE(ann->CanAddOrder());
}

TEST_F(Catalogue, OrdersComeOnlyFromPeopleWithRelationsWhosePlaceThePlayerKnows) {
  EXPECT_FALSE(People()->GetRandomOpened()) << "the place has not been entered";
  // Any object recorded at a location makes the place count as entered.
  Locations().AddObject(tests::LevelTest::Record("TRASH_1", kDrum), kPlace);
  // The choice is random, so ten draws are made. Bob keeps no relation and must not come up.
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(People()->GetRandomOpened(), Ann());

  Add("people/picky", R"("$type": "NPCData", "conversantName": "Picky",
      "startLocation": "place", "minRelationToOrderQuest": 20)");
  // Orders from this person need a relation of 20, and none has been set.
  EXPECT_FALSE(engine::LoadAsset<NPCData>("people/picky")->CanAddOrder());
  EXPECT_EQ(People()->GetNPCByGlobalID("NPC_2"), Bob());
  EXPECT_FALSE(People()->GetNPCByGlobalID("NPC_7"));
}

}  // namespace
}  // namespace core
