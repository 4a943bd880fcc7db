/*
 * Tests the pipe puzzle on a station built from JSON: making a board, the flow of water, the water
 * budget, the delayed solve and saving. A test may put a board into the location's save with
 * `SaveStraightBoard`, and has to do so before `EnterWith`, which loads the level and waits for
 * the board. After that the pieces are turned directly through `SetRotation`, and results are read
 * from the station or from its saved record. New boards are made from fixed seeds over several
 * sizes.
 */
#include "game/puzzles/pipe/pipe_puzzle_object.h"

#include <fmt/format.h>

#include "engine/base/values/random.h"
#include "engine/widgets/text/label.h"
#include "game/core/save/location_object.h"
#include "game/puzzles/pipe/pipe_visual.h"
#include "tests/game/world/level_test.h"

namespace puzzles {
namespace {

using core::PipeType;
using engine::Ref;
using engine::Vector2Int;

/// A board of `columns` by `rows` inner cells with an end for each of `ends`, and all the spare
/// pieces that a board of that size needs.
std::string Station(int columns, int rows, std::string_view ends) {
  // Doubled braces come out as single ones in the JSON. The last argument sets the bonus to the
  // number of inner cells, so a board of 2 by 1 has 2 pieces beyond its shortest path.
  return fmt::format(
      R"({{"name": "Pipes", "position": [4, 0, 0],
    "components": [{{"$type": "PipePuzzleObject", "objectKey": "STATIC_SCENE", "globalID": "STATIC_SCENE_11",
      "actionSprite": "icons/actions/pipes", "cameraPoint": {{"$ref": "Camera"}}, "playerMovePoint": {{"$ref": "Spot"}},
      "size": [{0}, {1}], "cellSize": 0.3, "cellSizeFactor": 0.3, "root": {{"$ref": "Board"}},
      "countNeedExit": {2}, "bonusLenghtMinPath": {3},
      "pipePrefabs": ["templates/puzzles/pipes/line", "templates/puzzles/pipes/andle", "templates/puzzles/pipes/t"],
      "startPipePrefab": "templates/puzzles/pipes/start", "endPipePrefab": "templates/puzzles/pipes/end"}},
      {{"$type": "BoxCollider", "isTrigger": true}}],
    "children": [{{"name": "Board", "position": [0, 1, 0]}}, {{"name": "Camera", "position": [0, 1.5, 1.5]}},
      {{"name": "Spot", "position": [0, 0, 1.2]}}]}})",
      columns, rows, ends, columns * rows);
}

class PipePuzzleTest : public tests::LevelTest {
 protected:
  void EnterWith(int columns, int rows, std::string_view ends) {
    Enter(Station(columns, rows, ends));
    station = objects::InteractiveObject::AllOf<PipePuzzleObject>().back();
    player = player::PlayerManager::GetPlayerController();
    // Both conditions are needed: before the making begins the station is not generating either,
    // but it has no pipes yet.
    ASSERT_TRUE(StepUntil([&] { return !station->IsGenerating() && !station->Pipes().empty(); }));
  }

  /// A saved board for a station of 2 by 1: the start, a straight pipe, one turned across, the end.
  static void SaveStraightBoard(float secondTurn) {
    core::LocationObject record;
    record.TypeObject = core::TypeObject::PipePuzzle;
    record.GlobalID = "STATIC_SCENE_11";
    record.ObjectID = -1;
    record.MinLengthPath = 4;
    // The inner cells begin at x = 1. The start stands in column 0 and the end in column `columns`
    // + 1, here 3, so the way is 4 pieces long.
    record.Pipe = {{PipeType::Start, {0, 0}, 0},
                   {PipeType::Line, {1, 0}, 0},
                   {PipeType::Line, {2, 0}, secondTurn},
                   {PipeType::End, {3, 0}, 0}};
    Locations().AddObject(record, kPlace);
  }

  core::LocationObject Saved() const {
    for (const auto& record : Locations().ViewObjects(kPlace)) {
      if (record.GlobalID == "STATIC_SCENE_11") return record;
    }
    ADD_FAILURE() << "the station has no record";
    return {};
  }

  std::string StartText() const {
    const Ref<PipeVisual> start = station->PieceAt(station->StartCell());
    return start->GetNode().FindAll("Counter/Text").at(0)->Get<engine::Label>()->Text();
  }

  Ref<PipePuzzleObject> station;
  Ref<player::PlayerController> player;
};

/// A board's inner size, its ends, and the seed of its making.
struct Making {
  // `ends` is the JSON list for the station's needed exits; its sum is the number of ends, so "[2,
  // 1]" asks for three.
  int columns, rows;
  std::string_view ends;
  int seed;
};

class PipeGenerationTest : public PipePuzzleTest, public testing::WithParamInterface<Making> {};

TEST_P(PipeGenerationTest, ANewBoardIsWholeMeasuredAndSaved) {
  const Making board = GetParam();
  // The seed has to be set before the level is entered, because the board is made during
  // `EnterWith`.
  engine::SeedRandom(board.seed);
  EnterWith(board.columns, board.rows, board.ends);

  for (int x = 1; x <= board.columns; ++x) {
    for (int y = 0; y < board.rows; ++y) EXPECT_TRUE(station->PieceAt({x, y})) << x << "," << y;
  }
  EXPECT_EQ(station->StartCell().x, 0);
  const std::vector<Vector2Int> ends = station->EndCells();
  for (std::size_t index = 0; index < ends.size(); ++index) {
    EXPECT_EQ(ends[index].x, board.columns + 1);
    // Ends share one column, so two in the same row would stand on the same cell.
    for (std::size_t other = 0; other < index; ++other) EXPECT_NE(ends[index].y, ends[other].y);
  }
  // The start, each end, and at least one piece between.
  EXPECT_GE(station->MinLengthPath(), static_cast<int>(ends.size()) + 2);

  const core::LocationObject saved = Saved();
  EXPECT_EQ(saved.TypeObject, core::TypeObject::PipePuzzle);
  EXPECT_EQ(saved.MinLengthPath, station->MinLengthPath());
  EXPECT_EQ(saved.Pipe.size(),
            static_cast<std::size_t>(board.columns * board.rows) + 1 + ends.size())
      << "every inner cell, the start and the ends";

  // Even with every piece of the board watered, a piece is left to spare: no board traps.
  const int pieces = static_cast<int>(saved.Pipe.size());
  // The budget is the shortest path plus the bonus, less the watered pieces. For 4 by 3 with one
  // end there are 12 + 1 + 1 = 14 pieces, so a path of 3 leaves 3 + 12 - 14 = 1. In general the
  // path must be at least the number of ends plus 2.
  EXPECT_GE(station->MinLengthPath() + board.columns * board.rows - pieces, 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, PipeGenerationTest,
                         testing::Values(Making{4, 3, "[1]", 1}, Making{4, 3, "[1]", 2},
                                         Making{5, 4, "[1, 1]", 3}, Making{6, 5, "[2, 1]", 4},
                                         Making{6, 5, "[2, 1]", 5}, Making{1, 2, "[1, 1]", 6}));

TEST_F(PipePuzzleTest, WaterFollowsTheTurnsAndASolveLetsThePlayerGo) {
  SaveStraightBoard(90);
  EnterWith(2, 1, "[1]");
  const Ref<PipeVisual> first = station->PieceAt({1, 0});
  const Ref<PipeVisual> second = station->PieceAt({2, 0});
  const Ref<EndPipe> end = station->PieceAt({3, 0}).As<EndPipe>();
  EXPECT_TRUE(first->IsWater());
  EXPECT_FALSE(second->IsWater()) << "turned across, it is not joined";
  EXPECT_FALSE(end->IsWater());
  // A path of 4 and a bonus of 2, less the two watered pieces: the start and the first pipe.
  EXPECT_EQ(station->Budget(), 4 + 2 - 2);

  station->OnInteractive(player);
  EXPECT_EQ(StartText(), "004");
  second->SetRotation(0);
  EXPECT_TRUE(second->IsWater());
  EXPECT_TRUE(end->IsWater());
  // All four pieces now hold water, so 4 + 2 - 4 = 2.
  EXPECT_EQ(station->Budget(), 2);
  EXPECT_FALSE(station->IsFinished()) << "a second passes first";

  ASSERT_TRUE(StepUntil([&] { return station->IsFinished(); }));
  EXPECT_FALSE(station->IsUse()) << "a solve lets the player go";
  EXPECT_FALSE(station->IsCanInteract()) << "until it is reset";
  const core::LocationObject saved = Saved();
  EXPECT_TRUE(saved.IsFinished);
  ASSERT_EQ(saved.Pipe.size(), 4u);
  EXPECT_EQ(saved.Pipe[2].rotationZ, 0) << "the board is saved as solved";
}

TEST_F(PipePuzzleTest, CuttingTheWaterInTheLastSecondHoldsTheSolveBack) {
  SaveStraightBoard(0);
  EnterWith(2, 1, "[1]");
  station->OnInteractive(player);
  station->PieceAt({1, 0})->SetRotation(0);  // Any turn floods again.
  // The saved board is already joined, so the turn above floods it to the end and starts the wait.
  // This turn cuts the water before the second is over, and the 1.5 seconds below go past it.
  station->PieceAt({2, 0})->SetRotation(90);
  StepSeconds(1.5);
  EXPECT_FALSE(station->IsFinished());
  EXPECT_TRUE(station->IsUse());
}

TEST_F(PipePuzzleTest, ASavedBoardComesBackAsMadeAndTurnsAreNotSaved) {
  SaveStraightBoard(90);
  EnterWith(2, 1, "[1]");
  EXPECT_EQ(station->PieceAt({1, 0})->RotationZ(), 0);
  EXPECT_EQ(station->PieceAt({2, 0})->RotationZ(), 90);
  EXPECT_EQ(station->MinLengthPath(), 4);

  station->OnInteractive(player);
  // The piece turns on the board, but the record keeps the angle it was made with; a solve is what
  // saves the turned board.
  station->PieceAt({1, 0})->SetRotation(90);
  StepSeconds(1.5);
  EXPECT_EQ(Saved().Pipe[1].rotationZ, 0);
}

TEST_F(PipePuzzleTest, LeavingDuringTheCheckGivesANewBoard) {
  SaveStraightBoard(90);
  EnterWith(2, 1, "[1]");
  station->OnInteractive(player);
  station->PieceAt({2, 0})->SetRotation(0);
  station->Exit();
  // The first wait sees the making begin. Without it the second could pass at once, while the old
  // board was still there.
  ASSERT_TRUE(StepUntil([&] { return station->IsGenerating(); }));
  ASSERT_TRUE(StepUntil([&] { return !station->IsGenerating(); }));
  EXPECT_FALSE(station->IsFinished());
  EXPECT_FALSE(Saved().IsFinished);
  EXPECT_TRUE(station->IsCanInteract()) << "the new board can be played";
}

TEST_F(PipePuzzleTest, ASavedBoardThatDoesNotFitIsMadeAnew) {
  core::LocationObject record;
  record.TypeObject = core::TypeObject::PipePuzzle;
  record.GlobalID = "STATIC_SCENE_11";
  // The cell {7, 3} lies outside a board of 2 by 1, and there is no end either. The new board has
  // 2 inner cells, a start and an end, which makes 4 pieces.
  record.Pipe = {{PipeType::Start, {0, 0}, 0}, {PipeType::Line, {7, 3}, 0}};
  Locations().AddObject(record, kPlace);
  EnterWith(2, 1, "[1]");
  EXPECT_EQ(Saved().Pipe.size(), 4u);
  EXPECT_GE(Saved().MinLengthPath, 3);
}

TEST(StartPipeText, ShowsThreePlacesWithTheSign) {
  EXPECT_EQ(StartPipe::CountText(7), "007");
  EXPECT_EQ(StartPipe::CountText(11), "011");
  // The sign takes one of the three places, which leaves two for the digits.
  EXPECT_EQ(StartPipe::CountText(-3), "-03");
}

}  // namespace
}  // namespace puzzles
