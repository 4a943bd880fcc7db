/*
 * Plays the virus puzzle through its menu and checks the rules of a game. The first test draws
 * kinds straight from the puzzle data; the rest use the board fixture, place kinds on known cells
 * and click towards them, because taking a cell reveals its neighbours. Expected values follow
 * from a start of 100 HP and a base attack of 20. Later tests cover the floating numbers and the
 * tutorial queue, where stepping time matters as well as turns.
 */
#include "game/puzzles/virus/virus_puzzle_menu.h"

#include <cmath>
#include <set>

#include "engine/base/values/random.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/puzzles/virus/cell_view_type.h"
#include "game/puzzles/virus/tutorial_menu.h"
#include "game/puzzles/virus/views/item_view.h"
#include "game/puzzles/virus/views/line_view.h"
#include "game/puzzles/virus/views/message_view.h"
#include "tests/game/puzzles/virus/virus_board.h"

namespace puzzles::virus {
namespace {

using testing::ElementsAre;

// Kinds are read as a save would be, without the defaults of content, so each value is given.
constexpr std::string_view kFirewall =
    R"({"nameKey": "Wall", "deskKey": "WallText", "health": 40, "attack": 20})";
constexpr std::string_view kRecovery =
    R"({"nameKey": "Mend", "deskKey": "MendText", "health": 80, "attack": 10, "changeHP": 10})";

// The kinds and their chances

TEST(VirusPuzzleDataTest, DrawsTheEnemiesByChanceAndThePickUpsByCount) {
  // The fixed seed makes the draws repeatable. With 9000 draws the share of the first kind has a
  // standard deviation of about 0.005, so a tolerance of 0.02 is wide enough for chance yet still
  // tells 0.31 from a very different split.
  engine::SeedRandom(7);
  FirewallData wall = engine::FromJson<FirewallData>(kFirewall);
  DecoderData decoder = engine::FromJson<DecoderData>(R"({"nameKey": "D", "deskKey": "T"})");
  VirusPuzzleData data;
  EXPECT_TRUE(data.GetCells().empty()) << "a board of the defaults holds the node alone";

  data.minEnemyCount = 3;
  data.maxEnemyCount = 4;
  data.enemyObjects = {{30, &wall}, {70, &decoder}};
  int firsts = 0;
  constexpr int kBoards = 3000;
  for (int board = 0; board < kBoards; ++board) {
    const auto cells = data.GetCells();
    ASSERT_EQ(cells.size(), 3u) << "bounds of 3 and 4 always give 3";
    firsts += static_cast<int>(std::ranges::count(cells, engine::Ref<CellData>(&wall)));
  }
  // A running total at least the roll: rolls 0 to 30 of 0 to 99 take the first.
  EXPECT_NEAR(firsts / (3.0 * kBoards), 0.31, 0.02);

  // Without enemies the pick-ups come first, so indices 0 and 1 can be checked directly. Equal
  // bounds give exactly that number, while unequal ones leave out the upper: {2, 2} gives 2 and
  // {1, 3} gives 1 or 2, for 3 or 4 cells in total.
  data.minEnemyCount = data.maxEnemyCount = 0;
  data.frendlyObjects = {{2, 2, &decoder}};
  data.items = {{1, 3, &wall}};
  std::set<std::size_t> sizes;
  for (int board = 0; board < 200; ++board) {
    const auto cells = data.GetCells();
    EXPECT_EQ(cells[0], engine::Ref<CellData>(&decoder));
    EXPECT_EQ(cells[1], engine::Ref<CellData>(&decoder));
    sizes.insert(cells.size());
  }
  EXPECT_THAT(sizes, ElementsAre(3, 4)) << "2 pick-ups, then 1 or 2 items";
}

// The board

TEST_F(VirusBoardTest, AGameStartsFromTheCorner) {
  Build();
  // Each of the 5 rows has 6 lines along it, which makes 30. Each of the 4 gaps between rows has 7
  // + 6 = 13 slanting lines, which makes 52, and 82 together.
  EXPECT_EQ(board->AllLines().size(), 82u);
  EXPECT_EQ(Cell(0, 0).Type(), CellType::Selected);
  EXPECT_EQ(Cell(1, 0).Type(), CellType::Open);
  EXPECT_EQ(Cell(0, 1).Type(), CellType::Open);
  int hidden = 0;
  for (const auto& cell : board->Cells()) hidden += cell->Type() == CellType::Close;
  // Of the 35 cells only the corner and its two neighbours are not hidden.
  EXPECT_EQ(hidden, 35 - 3);
  EXPECT_EQ(board->CurrentHP(), 100);
  EXPECT_EQ(Get<engine::Label>("VirusAttack").Text(), "20");

  EXPECT_EQ(board->CalculateWorldPosition(0, 0), engine::Vector2(75, 75));
  EXPECT_EQ(board->CalculateWorldPosition(6, 0), engine::Vector2(1575, 75));
  // Odd rows are shifted by half the spacing of 250, so x is 75 + 125 = 200. Rows lie 250 *
  // sqrt(3) / 2, about 216.5, apart, so y is about 291.5. This keeps slanting neighbours as far
  // apart as those in a row.
  EXPECT_NEAR(board->CalculateWorldPosition(0, 1).x, 200, 0.01);
  EXPECT_NEAR(board->CalculateWorldPosition(0, 1).y, 291.5, 0.1);
  for (const auto& line : board->AllLines()) {
    const auto from = line->From().Position(), to = line->To().Position();
    EXPECT_NEAR(glm::distance(board->CalculateWorldPosition(from.x, from.y),
                              board->CalculateWorldPosition(to.x, to.y)),
                250, 0.1);
  }
  EXPECT_EQ(Cell(0, 0).GetNeighbors().size(), 2u);

  int nodes = 0;
  for (const auto& cell : board->Cells()) {
    if (!cell->Data()) continue;
    ++nodes;
    EXPECT_GE(cell->Position().x, 4) << "the node lies in the last third";
  }
  EXPECT_EQ(nodes, 1);
  EXPECT_EQ(board->Tutorial()->CountWaiting(), 1u) << "the first game on a device explains";
  board->Reset();
  EXPECT_EQ(board->Tutorial()->CountWaiting(), 1u) << "once";
}

TEST_F(VirusBoardTest, AFirewallFightsBackAndLocksItsNeighbours) {
  Build();
  // The firewall has to be in place before the walk, since taking (2, 0) reveals (3, 0), and it is
  // that reveal which blocks the hidden cells beside it.
  Make<FirewallData>(kFirewall)->AddCellType(Cell(3, 0));
  WalkTo(2);
  EXPECT_EQ(Cell(3, 0).Type(), CellType::Open);
  EXPECT_EQ(Cell(4, 0).Type(), CellType::Blocked) << "hidden beside a revealed firewall";
  EXPECT_EQ(Cell(3, 1).Type(), CellType::Blocked);
  Click(2, 1);  // Another neighbour of (3, 1) does not open it.
  EXPECT_EQ(Cell(3, 1).Type(), CellType::Blocked);

  // The base attack takes 40 to 20, and the surviving firewall strikes for 20, taking the player
  // from 100 to 80. The second hit brings it to 0, so no strike follows.
  Click(3, 0);
  EXPECT_EQ(Cell(3, 0).CurrentHP(), 20);
  EXPECT_EQ(board->CurrentHP(), 80) << "it hits back for its attack";
  EXPECT_EQ(board->CountMessageViews(), 1u) << "the hit shows as a floating number";
  Click(3, 0);
  EXPECT_EQ(Cell(3, 0).Type(), CellType::Selected);
  EXPECT_EQ(board->CurrentHP(), 80) << "a fallen firewall strikes no more";
  EXPECT_EQ(Cell(4, 0).Type(), CellType::Open) << "its fall opens what it held";
  EXPECT_EQ(Cell(3, 1).Type(), CellType::Open);
}

TEST_F(VirusBoardTest, BonusesServeOneAttackAndHitsAreCapped) {
  Build();
  // An attack of 1 lets the player outlast both hits, and 500 health leaves room to see the cap.
  auto* wall = Make<FirewallData>(R"({"nameKey": "Wall", "deskKey": "WallText", "health": 500,
                                       "attack": 1})")
                   .Get();
  wall->AddCellType(Cell(2, 0));
  WalkTo(1);
  // Shown: (20 + 10) * 1.5 = 45. Dealt: 20 + 10 + 20 * 0.5 = 40. The hit uses up both bonuses, so
  // the shown attack falls back to 20.
  board->OnChangeVirusAttack(10);
  board->OnChangeVirusAttackPercent(50);
  EXPECT_EQ(board->ShownAttack(), 45) << "the percentage is shown on the flat bonus too";
  EXPECT_EQ(board->Damage(), 40) << "but the hit takes it of the base alone";
  Click(2, 0);
  EXPECT_EQ(Cell(2, 0).CurrentHP(), 460);
  EXPECT_EQ(board->ShownAttack(), 20);

  // The attack would be 20 + 130 = 150, but the cell drops only from 460 to 360, so the cap is
  // 100.
  board->OnChangeVirusAttack(130);
  Click(2, 0);
  EXPECT_EQ(Cell(2, 0).CurrentHP(), 360) << "no hit takes more than the cap";
}

TEST_F(VirusBoardTest, ProgramsMendTheOtherRevealedEnemies) {
  Build();
  Make<DataRecoveryProgramData>(kRecovery)->AddCellType(Cell(2, 0));
  Make<DataRecoveryProgramData>(kRecovery)->AddCellType(Cell(1, 1));
  Make<EncryptionProgramData>(
      R"({"nameKey": "Lock", "deskKey": "LockText", "health": 60, "attack": 20, "changeHP": 5})")
      ->AddCellType(Cell(0, 2));
  Make<FirewallData>(R"({"nameKey": "Far", "deskKey": "FarText", "health": 40})")
      ->AddCellType(Cell(3, 3));
  Click(1, 0);  // Reveals (2, 0) and (1, 1).
  Click(0, 1);  // Reveals (0, 2).
  // This also shows that the encryption did not act on the click that revealed it, as it would
  // have lifted this cell to 85.
  EXPECT_EQ(Cell(2, 0).CurrentHP(), 80) << "at its maximum, a mend does nothing";
  // The hit leaves 60; (1, 1) adds 10 and the encryption adds 5, giving 75, so a program does not
  // mend itself. (1, 1) is already at 80 and gains only the 5. The two mends offered to (0, 2) are
  // both lost, because it is at its maximum of 60.
  Click(2, 0);  // 80 - 20, then each program acts once.
  EXPECT_EQ(Cell(2, 0).CurrentHP(), 60 + 10 + 5) << "the other mends and the encryption lifts it";
  EXPECT_EQ(Cell(2, 0).MaxHP(), 80);
  EXPECT_EQ(Cell(1, 1).CurrentHP(), 85) << "past its maximum, by the encryption alone";
  EXPECT_EQ(Cell(0, 2).CurrentHP(), 60) << "the mends stop at its maximum";
  EXPECT_EQ(Cell(3, 3).CurrentHP(), 40) << "a hidden enemy is never mended";
}

TEST_F(VirusBoardTest, PickUpsAndItemsCostNothingAndHelpLater) {
  Build();
  Make<SelfHealingModuleData>(
      R"({"nameKey": "Heal", "deskKey": "HealText", "changeHP": 10, "count": 3})")
      ->AddCellType(Cell(2, 0));
  auto heal = Make<RecoveryHPItem>(R"({"nameKey": "Kit", "deskKey": "KitText", "changeHP": 10,
                                       "count": 3})");
  heal->AddCellType(Cell(3, 0));
  auto sword = Make<IncreaseAttackItem>(R"({"nameKey": "Blade", "deskKey": "BladeText",
                                            "changeAttack": 5})");
  sword->AddCellType(Cell(4, 0));
  // The axe has the sword's type and bonus but is a separate kind with another name, so it cannot
  // join the sword's stack and would need a third slot.
  Make<IncreaseAttackItem>(R"({"nameKey": "Axe", "deskKey": "AxeText", "changeAttack": 5})")
      ->AddCellType(Cell(5, 0));
  // The same kind on a second cell is what lets the two swords stack.
  sword->AddCellType(Cell(2, 1));
  board->ChangeHP(-60);
  // Healing begins on the turn after the module is taken, so HP is still 40 here. The next three
  // clicks give 50, 60 and 70, and the fourth, on (5, 0), adds nothing.
  WalkTo(2);  // The module queues 10 HP a turn for 3 turns.
  EXPECT_EQ(board->CurrentHP(), 40) << "taking a pick-up costs nothing";
  Click(3, 0);  // Heals first, then takes the item.
  Click(4, 0);
  Click(2, 1);
  Click(5, 0);
  EXPECT_EQ(board->CurrentHP(), 70) << "three turns of healing";
  const auto& slots = board->Items();
  EXPECT_EQ(slots[0]->Data(), engine::Ref<const ItemData>(heal));
  EXPECT_EQ(slots[1]->Data(), engine::Ref<const ItemData>(sword));
  EXPECT_EQ(slots[1]->Count(), 2) << "alike items stack";
  // The axe found no slot, and is lost.

  board->OnUseItem(*slots[1], *sword);
  // OnUseItem only asks; the item is spent when the question is confirmed. The taps go through the
  // real buttons to cover both answers.
  Tap(Get<engine::Widget>("Question/No").ScreenRect().Center());
  EXPECT_EQ(slots[1]->Count(), 2) << "closing the question uses nothing";
  board->OnUseItem(*slots[1], *sword);
  Tap(Get<engine::Widget>("Question/Ok").ScreenRect().Center());
  EXPECT_EQ(slots[1]->Count(), 1);
  EXPECT_EQ(board->ShownAttack(), 25);

  // The kit's own "count" of 3 is not the number held: one cell was taken, so a single use empties
  // the slot.
  board->OnUseItem(*slots[0], *heal);
  Tap(Get<engine::Widget>("Question/Ok").ScreenRect().Center());
  EXPECT_FALSE(slots[0]->Data()) << "the last one empties the slot";
  board->Reset();
  EXPECT_EQ(board->ShownAttack(), 20) << "nothing is carried into the next game";
  Click(1, 0);
  EXPECT_EQ(board->CurrentHP(), 100);
  EXPECT_FALSE(slots[1]->Data());
}

TEST_F(VirusBoardTest, TheNodeWinsAndAHitToZeroLoses) {
  Build();
  Make<FirewallData>(R"({"nameKey": "Wall", "deskKey": "WallText", "health": 100,
                         "attack": 100})")
      ->AddCellType(Cell(2, 0));
  // The hit of 20 leaves the wall with 80 health, so it strikes back for 100 and takes the whole
  // of the player's HP in one turn.
  WalkTo(1);
  Click(2, 0);
  EXPECT_EQ(board->CurrentHP(), 0);
  EXPECT_EQ(losses, 1);

  board->Reset();
  CellView* node = nullptr;
  // The node's place is drawn anew by Reset, so it has to be searched for. It is the only cell
  // with data, since the wall went with the old board.
  for (const auto& cell : board->Cells()) {
    if (cell->Data()) node = cell.Get();
  }
  ASSERT_NE(node, nullptr);
  // The bonus raises the hit to the cap of 100, more than the node's 70 health, so one click fells
  // it.
  board->OnChangeVirusAttack(100);
  node->SetType(CellType::Open);  // As if the way there had been taken.
  board->OnClickCell(*node);
  EXPECT_EQ(node->CurrentHP(), 0);
  EXPECT_EQ(wins, 1);
  node->SetType(CellType::Selected);
  EXPECT_EQ(wins, 1) << "a taken node wins once";
}

TEST_F(VirusBoardTest, CellsHideTheirNumbersAndIgnoreTapsUntilOpen) {
  Build();
  auto wall = Make<FirewallData>(kFirewall);
  wall->AddCellType(Cell(3, 3));
  Cell(3, 3).ChangeHP(-5);
  EXPECT_EQ(board->CountMessageViews(), 0u) << "a hidden cell shows no numbers";
  wall->AddCellType(Cell(1, 0));
  // The count is taken after the kind is placed on the open cell, so only the hits that follow are
  // measured.
  const std::size_t shown = board->CountMessageViews();
  EXPECT_TRUE(NodeNamed("Cell_1_0/Hp")->IsActiveSelf());
  // Two hits of 25 against 40 health leave 15 and then 0; the remainder is cut off and HP does not
  // go negative.
  Cell(1, 0).ChangeHP(-25);
  Cell(1, 0).ChangeHP(-25);
  EXPECT_EQ(Cell(1, 0).CurrentHP(), 0);
  EXPECT_FALSE(NodeNamed("Cell_1_0/Hp")->IsActiveSelf());
  EXPECT_EQ(board->CountMessageViews(), shown + 2) << "an open one shows each hit";
  Tap(Cell(3, 3).GetComponent<engine::Widget>()->ScreenRect().Center());
  EXPECT_EQ(Cell(3, 3).Type(), CellType::Close) << "nor can it be tapped";
  Tap(Cell(1, 0).GetComponent<engine::Widget>()->ScreenRect().Center());
  EXPECT_EQ(Cell(1, 0).Type(), CellType::Selected) << "an open one can";
  StepSeconds(2.5);
  EXPECT_EQ(board->CountMessageViews(), 0u) << "floating numbers go";
}

TEST_F(VirusBoardTest, FloatingNumbersRiseBesideTheirCellAndGo) {
  Build();
  Make<FirewallData>(kFirewall)->AddCellType(Cell(2, 0));
  WalkTo(1);
  const engine::Ref<engine::Node> pattern = NodeNamed("Float");
  // Collects the live numbers in the field. The pattern is a child of the field with the same
  // view, so it must be left out or the list would never be empty.
  const auto floating = [&] {
    std::vector<engine::Ref<engine::Node>> living;
    for (const engine::Ref<engine::Node>& node : NodeNamed("Field")->Children()) {
      if (node != pattern && node->Get<MessageView>()) living.push_back(node);
    }
    return living;
  };
  Click(2, 0);
  const engine::Vector3 cell = Cell(2, 0).GetNode().Position();
  ASSERT_EQ(floating().size(), 1u) << "the hit";
  EXPECT_EQ(floating().front()->Position(), cell) << "it starts on the cell";
  // The samples fall at 0.5, 1.5 and 1.9 seconds after the hit. The further 0.3 seconds below
  // passes the two-second mark, by which the number must be gone.
  for (const double seconds : {0.5, 1.0, 0.4}) {
    StepSeconds(seconds);
    ASSERT_EQ(floating().size(), 1u);
    const engine::Vector3 at = floating().front()->Position();
    EXPECT_GT(at.y, cell.y + 20) << "it rises";
    EXPECT_LT(at.y, cell.y + 100);
    EXPECT_LT(std::abs(at.x - cell.x), 100) << "and stays beside its cell";
  }
  StepSeconds(0.3);
  EXPECT_TRUE(floating().empty()) << "in two seconds it is gone";
  EXPECT_EQ(board->CountMessageViews(), 0u);
}

// The tutorial

TEST_F(VirusBoardTest, TutorialsWaitTheirTurnAndForgetAnOldBoard) {
  Build();
  const auto& tutorial = *board->Tutorial();
  EXPECT_FALSE(tutorial.IsShowing()) << "half a second before the first";
  StepSeconds(0.6);
  EXPECT_TRUE(tutorial.IsShowing());
  EXPECT_EQ(Get<engine::Label>("Tutorial/Title").Text(), "VirusPuzzleTitle");

  Make<DataRecoveryProgramData>(kRecovery)->AddCellType(Cell(2, 0));
  Make<FirewallData>(kFirewall)->AddCellType(Cell(1, 1));
  Click(1, 0);
  // The count includes the opening message still on the screen, plus one each for the two kinds
  // just revealed.
  EXPECT_EQ(tutorial.CountWaiting(), 3u) << "each new kind queues its message";
  EXPECT_EQ(Get<engine::Label>("Tutorial/Title").Text(), "VirusPuzzleTitle");
  Tap(Get<engine::Widget>("Tutorial/Read").ScreenRect().Center());
  StepSeconds(0.6);
  EXPECT_EQ(Get<engine::Label>("Tutorial/Title").Text(), "Mend") << "in the order revealed";
  // The wall's message is still waiting behind "Mend", yet its preference is already set: a kind
  // is marked as explained when it is queued, not when it is read.
  EXPECT_TRUE(engine::GetPreferences().Has("VirusPuzzleTutorialWall"));

  board->Reset();  // The old board's cells go, and with them the messages about them.
  EXPECT_FALSE(tutorial.IsShowing());
  EXPECT_EQ(tutorial.CountWaiting(), 0u);
  Make<DecoderData>(R"({"nameKey": "Key", "deskKey": "KeyText", "changeAttack": 5})")
      ->AddCellType(Cell(2, 0));
  Make<FirewallData>(kFirewall)->AddCellType(Cell(1, 1));
  Click(1, 0);
  // Only the decoder is new. The wall's message was dropped by the Reset before anyone saw it, but
  // its stored mark keeps it from being queued again.
  EXPECT_EQ(tutorial.CountWaiting(), 1u) << "a kind is explained once";
  StepSeconds(0.6);
  EXPECT_EQ(Get<engine::Label>("Tutorial/Title").Text(), "Key");
  EXPECT_TRUE(tutorial.IsShowing());
}

}  // namespace
}  // namespace puzzles::virus
