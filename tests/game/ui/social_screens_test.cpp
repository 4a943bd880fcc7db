/*
 * Checks the arithmetic behind the gift grid and the relation bar, and the gift menu against a
 * real bag. The arithmetic is reached through static functions, so those tests open no screen. The
 * menu test fills the bag, opens the screen, calls Init and steps a frame before it reads cells or
 * sizes.
 */
#include "engine/widgets/widget.h"
#include "game/ui/kit/cells/cell_view.h"
#include "game/ui/menus/inventory/gift_menu.h"
#include "game/ui/menus/social/npc_view.h"
#include "tests/game/player/player_test.h"

namespace tests {
namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::FloatEq;

class SocialScreensTest : public PlayerTest {
 protected:
  template <class T>
  Ref<T> Open(const std::string& screen) {
    return engine::Instantiate(engine::LoadAsset<T>("screens/" + screen));
  }
};

TEST_F(SocialScreensTest, TheGiftGridWidensPastEightThingsAndGrowsByAtMostFourRows) {
  struct Case {
    int count, columns, rows;
  };
  // Rows are the count divided by the columns, rounded up and held between 1 and 5: 17 things in 8
  // columns take 3 rows, while 48 would need 6 and get 5.
  for (const Case& each : {Case{0, 4, 1},
                           {3, 4, 1},
                           {4, 4, 1},
                           {5, 4, 2},
                           {8, 4, 2},
                           {9, 8, 2},
                           {16, 8, 2},
                           {17, 8, 3},
                           {33, 8, 5},
                           {48, 8, 5}}) {
    EXPECT_EQ(ui::GiftMenu::Columns(each.count), each.columns) << each.count;
    EXPECT_EQ(ui::GiftMenu::Rows(each.count), each.rows) << each.count;
  }
}

TEST_F(SocialScreensTest, TheGiftMenuListsOnlyWhatTheBagHoldsAndSizesItsGrid) {
  const Ref<player::PlayerController> player = SpawnPlayer();
  core::Inventory& bag = *Carried().MainInvenory();
  bag.Slots()[0]->Add(Stack("wood", 3));
  bag.Slots()[2]->Add(Stack("stone", 1));
  const auto menu = Open<ui::GiftMenu>("GiftMenu");
  const auto grid = menu->GetNode().Find("Bag")->Get<engine::Widget>();
  menu->Init(nullptr, player);
  Step();
  // Slot 1 is empty, so the second cell must stand for slot 2.
  ASSERT_EQ(menu->Cells().size(), 2u);
  EXPECT_EQ(menu->Cells()[1]->GetSlot(), bag.Slots()[2].get());
  const engine::Vector2 small = grid->Size();

  // Five filled slots are one more than the four columns hold.
  for (int index = 0; index < 5; ++index) bag.Slots()[index]->Add(Stack("wood", 1));
  menu->UpdateView();
  Step();
  EXPECT_EQ(menu->Cells().size(), 5u);
  EXPECT_FLOAT_EQ(grid->Size().x, small.x);
  EXPECT_GT(grid->Size().y, small.y * 1.5f) << "a second row";
}

TEST_F(SocialScreensTest, TheHeartsFillSegmentBySegment) {
  // A segment is worth 80 / 8 = 10, so 25 fills two and half of the third.
  EXPECT_THAT(ui::NPCView::Fills(25, 80, 8), ElementsAre(1, 1, FloatEq(0.5f), 0, 0, 0, 0, 0));
  EXPECT_THAT(ui::NPCView::Fills(95, 80, 4), ElementsAre(1, 1, 1, 1));
  // A disliked gift may leave the relation below nothing; the bar is then empty.
  EXPECT_THAT(ui::NPCView::Fills(-2, 80, 4), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(ui::NPCView::Fills(0, 0, 2), ElementsAre(0, 0)) << "no levels";
}

TEST_F(SocialScreensTest, AQuestMarksTheSegmentOfItsRelationDividedByTheirNumber) {
  // The index is the quotient less one: 40 / 8 - 1 = 4. A result of -1 means that no segment is
  // marked.
  EXPECT_EQ(ui::NPCView::QuestSegment(40, 8), 4);
  EXPECT_EQ(ui::NPCView::QuestSegment(64, 8), 7);
  EXPECT_EQ(ui::NPCView::QuestSegment(5, 8), -1);
  EXPECT_EQ(ui::NPCView::QuestSegment(72, 8), -1) << "past the last segment";
}

}  // namespace
}  // namespace tests
