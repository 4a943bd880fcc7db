#include "engine/dialogue/dialogue.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/quests/quest.h"
#include "game/quests/quests_manager.h"
#include "tests/game/objects/board_level_test.h"

namespace objects {
namespace {

using core::QuestDataJSON;
using engine::QuestState;
using quests::QuestsManager;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::OrderBoard;

class OrderBoardTest : public tests::OrderBoardTest {
 protected:
  static double HoursLeft(const QuestDataJSON& data) {
    const engine::DateTime end = core::Utility::ConvertToDateTime(data.EndTime);
    return (end - core::TimeTick::Now()).TotalSeconds() / 3600;
  }
  static int Worth(const std::vector<core::FastItem>& stacks) {
    int total = 0;
    for (const core::FastItem& stack : stacks) {
      total += core::ItemManager::Items()->GetItemByID(stack.ID())->Price() * stack.Count();
    }
    return total;
  }
  /// Accepts the first offer, and waits until its quest runs.
  void AcceptFirst() {
    Board()->StartQuest(Board()->QuestDatas().front());
    StepSeconds(1.5);
  }
};

TEST_F(OrderBoardTest, EachLevelPostsItsQuotaOfPricedOffers) {
  Open();
  const auto board = Board();
  ASSERT_THAT(Levels(board->QuestDatas()), ElementsAre(0, 0));
  EXPECT_TRUE(board->GetNode().Find("Papers")->IsActiveSelf());
  for (const QuestDataJSON& offer : board->QuestDatas()) {
    EXPECT_EQ(offer.QuestGroup, core::QuestGroup::OrderNPC);
    EXPECT_EQ(offer.ConversantName, "Vera");
    EXPECT_EQ(offer.Relation, 3);
    EXPECT_NEAR(HoursLeft(offer), 3, 0.01);
    // From the generator's lower bound, less what the top-up could not fit. A stack is drawn only
    // while the total is under the upper bound, but it may take the total past it by up to the
    // order's value.
    const int worth = Worth(offer.Items);
    EXPECT_GE(worth, 10);
    EXPECT_LT(worth, 2 * 46);
    ASSERT_EQ(offer.Reward.size(), 1u);
    EXPECT_EQ(offer.Reward[0].ID(), core::ItemManager::Items()->GetItemByID(1)->ID());
    EXPECT_EQ(offer.Reward[0].Count(), static_cast<int>(1.5 * worth));
  }
  // Saved with the board.
  const auto saved = std::ranges::find(Locations().ViewObjects(kPlace), std::string(kBoardID),
                                       &core::LocationObject::GlobalID);
  ASSERT_NE(saved, Locations().ViewObjects(kPlace).end());
  EXPECT_EQ(saved->TypeObject, core::TypeObject::Quests);
  EXPECT_EQ(saved->Quests.size(), 2u);

  // The next level keeps the two offers of the first, and adds two of its own and none at random.
  board->Upgrade();
  EXPECT_THAT(Levels(board->QuestDatas()), ElementsAre(0, 0, 1, 1));
  EXPECT_TRUE(board->IsMaxLevel());
  EXPECT_TRUE(board->GetUpgrade().resurces.empty());
  // At the top it stays, and posts nothing more.
  board->Upgrade();
  EXPECT_EQ(board->LevelIndex(), 1);
  EXPECT_EQ(board->QuestDatas().size(), 4u);
}

TEST_F(OrderBoardTest, NothingIsPostedWhileLockedOrWithNobodyToOrder) {
  OrderBoard::characters.clear();
  Open("Vera. Order board");
  EXPECT_THAT(Board()->QuestDatas(), IsEmpty());
  EXPECT_FALSE(Board()->GetNode().Find("Papers")->IsActiveSelf());

  // Someone to order is not enough while the quest that opens the board has not succeeded.
  OrderBoard::characters = {"Vera"};
  Board()->ResetQuests();
  EXPECT_THAT(Board()->QuestDatas(), IsEmpty());
  Log().Add("Vera. Order board", "", QuestState::Success);
  Board()->ResetQuests();
  EXPECT_EQ(Board()->QuestDatas().size(), 2u);
}

TEST_F(OrderBoardTest, ABoardPostsWithinASecondOfItsQuestSucceedingHoweverThatCameAbout) {
  OrderBoard::characters = {"Vera"};
  Open("Vera. Order board");
  StepSeconds(1.1);
  EXPECT_THAT(Board()->QuestDatas(), IsEmpty());
  // A conversation's script closes the quest, and nobody tells the board.
  Log().Add("Vera. Order board", "", QuestState::Success);
  StepSeconds(1.1);
  EXPECT_EQ(Board()->QuestDatas().size(), 2u);
  EXPECT_TRUE(Board()->GetNode().Find("Papers")->IsActiveSelf());
}

TEST_F(OrderBoardTest, AnOfferRunsOutAndIsReplaced) {
  Open();
  const std::string first = Board()->QuestDatas().front().EndTime;
  Pass(2.9);
  StepSeconds(1.1);
  EXPECT_EQ(Board()->QuestDatas().front().EndTime, first);
  Pass(0.2);
  StepSeconds(1.1);
  ASSERT_EQ(Board()->QuestDatas().size(), 2u);
  for (const QuestDataJSON& offer : Board()->QuestDatas()) EXPECT_NEAR(HoursLeft(offer), 3, 0.01);
}

TEST_F(OrderBoardTest, AnOfferThatRanOutWhileTheGameWasClosedIsReplacedOnArrival) {
  core::LocationObject record;
  record.TypeObject = core::TypeObject::Quests;
  record.GlobalID = kBoardID;
  record.ObjectID = -1;
  QuestDataJSON stale(core::QuestGroup::OrderNPC, core::QuestType::FindItem);
  stale.ConversantName = "Pip";
  stale.EndTime =
      core::Utility::ConvertToString(core::TimeTick::Now() - engine::TimeSpan::FromHours(1));
  QuestDataJSON fresh = stale;
  fresh.ConversantName = "Mila";
  fresh.EndTime =
      core::Utility::ConvertToString(core::TimeTick::Now() + engine::TimeSpan::FromHours(1));
  record.Quests = {stale, fresh};
  Locations().AddObject(record, kPlace);

  Open();
  std::vector<std::string> who;
  for (const QuestDataJSON& offer : Board()->QuestDatas()) who.push_back(offer.ConversantName);
  EXPECT_THAT(who, ElementsAre("Mila", "Vera"));
  const auto saved = std::ranges::find(Locations().ViewObjects(kPlace), std::string(kBoardID),
                                       &core::LocationObject::GlobalID);
  ASSERT_NE(saved, Locations().ViewObjects(kPlace).end());
  EXPECT_EQ(saved->Quests.size(), 2u);
}

TEST_F(OrderBoardTest, AnAcceptedOfferBecomesAnOrderQuestWithItsDeadline) {
  Open();
  const QuestDataJSON offer = Board()->QuestDatas().front();
  AcceptFirst();

  ASSERT_EQ(Orders().size(), 1u);
  const QuestDataJSON& order = *Orders().front();
  EXPECT_EQ(order.ConversantName, "Vera");
  EXPECT_EQ(Worth(order.Items), Worth(offer.Items));
  EXPECT_NEAR(HoursLeft(order), 18, 0.01);
  const auto quest = QuestsManager::CurrentQuest();
  ASSERT_TRUE(quest);
  EXPECT_EQ(quest->QuestData().QuestGroup, core::QuestGroup::OrderNPC);
  EXPECT_EQ(quest->Name(), "0. Order for Vera");
  EXPECT_EQ(Log().State(quest->Name()), QuestState::Active);
  // The order fills its place in the quota, so the board posts no other in the meantime.
  StepSeconds(2);
  EXPECT_EQ(Board()->QuestDatas().size(), 1u);
  // Accepting it a second time does nothing.
  Board()->StartQuest(offer);
  StepSeconds(1.5);
  EXPECT_EQ(Orders().size(), 1u);
}

TEST_F(OrderBoardTest, ADeclinedOfferIsReplacedAndOneNotOnTheBoardChangesNothing) {
  Open();
  OrderBoard::characters = {"Vera", "Mila"};
  Board()->ResetQuests();
  const QuestDataJSON declined = Board()->QuestDatas().front();
  ASSERT_EQ(declined.ConversantName, "Vera");
  Board()->Delete(declined);
  std::vector<std::string> who;
  for (const QuestDataJSON& offer : Board()->QuestDatas()) who.push_back(offer.ConversantName);
  EXPECT_THAT(who, ElementsAre("Mila", "Vera"));
  Board()->Delete(declined);
  EXPECT_EQ(Board()->QuestDatas().size(), 2u);
}

TEST_F(OrderBoardTest, AnOrderPastItsDeadlineIsDroppedAndTheBoardPostsAgain) {
  Open();
  AcceptFirst();
  ASSERT_EQ(Orders().size(), 1u);
  const std::string name = QuestsManager::CurrentQuest()->Name();
  // The offer that is left runs out long before.
  Pass(18.01);
  StepSeconds(3.5);
  EXPECT_FALSE(Log().Contains(name));
  EXPECT_THAT(Orders(), IsEmpty());
  EXPECT_THAT(Levels(Board()->QuestDatas()), ElementsAre(0, 0));
}

TEST_F(OrderBoardTest, OnePersonCanHaveTwoOrdersRunning) {
  Open();
  AcceptFirst();
  AcceptFirst();
  ASSERT_EQ(Orders().size(), 2u);
  EXPECT_EQ(Orders()[0]->ConversantName, "Vera");
  EXPECT_EQ(Orders()[1]->ConversantName, "Vera");
  EXPECT_NE(Orders()[0]->Subgroup, Orders()[1]->Subgroup);
  EXPECT_TRUE(Board()->QuestDatas().empty());
  EXPECT_FALSE(Board()->GetNode().Find("Papers")->IsActiveSelf());

  // Handing one in lets the board post one offer again.
  QuestsManager::FinishQuest(QuestsManager::AllActiveQuests().front());
  StepSeconds(2.5);
  EXPECT_EQ(Orders().size(), 1u);
  EXPECT_EQ(Board()->QuestDatas().size(), 1u);
}

}  // namespace
}  // namespace objects
