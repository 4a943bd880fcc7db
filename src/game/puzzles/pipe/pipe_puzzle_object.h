#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "game/core/records/pipe.h"
#include "game/objects/grid/grid.h"
#include "game/puzzles/puzzle_object.h"

namespace core {
class ObjectData;
}

namespace puzzles {

class EndPipe;
class PipeVisual;
class StartPipe;

/// Scenery that shows beside the row of an end pipe, such as the tank it fills.
struct AdditiveEndObject {
  static void Describe(engine::Fields<AdditiveEndObject>& fields);
  void SetActive(bool value) const;

  int index = 0;  ///< The row.
  std::vector<engine::Ref<engine::Node>> gameObjects;
};

/// A step of a board's growth: a placed piece's cell, and the neighbour that it opens into.
struct Path {
  objects::GridObject* last = nullptr;
  objects::GridObject* next = nullptr;
};

/// A board of pipes in a frame. Water comes in from a start pipe on the left and has to reach every
/// end pipe on the right; the player turns the pieces between, a quarter turn a tap.
///
/// A new board is grown from the start as a network that reaches every end, thinned, measured and
/// then filled and jumbled. Its cells run in columns: 0 holds the start, `size.x` + 1 the ends, and
/// the board's plane is the X-Y plane of `root`. The board is saved when it is made and when it is
/// solved, never as it is turned, so a board left unsolved comes back as it was made.
///
/// With `useCount`, the water may fill only so many pieces: the start shows how many are left, and
/// the board is won only with at least one to spare.
class PipePuzzleObject : public PuzzleObject {
 public:
  static void Describe(engine::Fields<PipePuzzleObject>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The whole board, with the start and end columns.
  engine::Vector3 Size() const { return {size.x + 2, size.y, 0}; }
  bool UseCount() const { return useCount; }
  int Width() const { return size.x + 2; }
  int Height() const { return size.y; }

  /// Solved stations wait to be reset; a board is used only once it is complete.
  bool IsCanInteract() const override;
  void OnInteractive(objects::Person person) override;
  void Exit() override;

  /// Solved: saved as it stands, and the player is let go.
  void Finish() override;
  /// Unsolved, with a new board, which is saved once it is made.
  void ResetPuzzle() override;

  using PuzzleObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;

  /// Floods the board from the start again, and shows the budget.
  void OnRotatePipe();
  /// An end pipe has been watered: the board is checked a second later.
  void OnEnd();

  /// Pieces that the water may still fill. The board is won while it is at least 1.
  int Budget() const;
  /// The piece in that cell, if any.
  engine::Ref<PipeVisual> PieceAt(engine::Vector2Int cell) const;
  /// Whether a board is being made.
  bool IsGenerating() const { return isGenerating; }
  int MinLengthPath() const { return minLengthPath; }
  /// The board as it was last saved.
  const std::vector<core::Pipe>& Pipes() const { return pipes; }
  /// The cells of the start and of the ends, in the order of `countNeedExit`.
  engine::Vector2Int StartCell() const;
  std::vector<engine::Vector2Int> EndCells() const;

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}

 private:
  using Cell = objects::GridObject*;

  // Generation
  engine::Routine SpawnPipes();
  /// Places the start and the ends.
  void GeneratePipes();
  /// Grows, checks, thins and measures the network, then fills the board. False when the attempt
  /// has to be thrown away.
  bool GeneratePathPipe();
  void GeneratePathPipe(Cell last, Cell current, std::deque<Path>& paths);
  void FillBoard();
  bool CheckIsTruePath() const;
  void OptimizationPath();
  std::vector<engine::Ref<PipeVisual>> GetLengthPath();
  bool IsDeadEnd(Cell cell);
  std::vector<int> GetYOffsets(int currentY) const;
  bool IsEdge(engine::Vector2Int position) const;
  void SetRotationToConnectLast(PipeVisual& piece, Cell current, Cell last) const;
  bool IsConnectedAndLookAtExit(PipeVisual& piece, Cell current, Cell last) const;
  void SetRotationToAllConnect(PipeVisual& piece, Cell current) const;
  /// Throws the board away and makes a new one.
  void ResetGeneratedPipes();
  void ClearBoard();

  engine::Ref<PipeVisual> GetRandomPipe() const;
  engine::Ref<PipeVisual> GetRandomPipeOnType(std::initializer_list<core::PipeType> types) const;
  engine::Ref<PipeVisual> GetRandomPipeOnTypeAll(core::PipeType type) const;
  /// A piece of that template, in that cell.
  engine::Ref<PipeVisual> SpawnPipe(engine::Ref<PipeVisual> prefab, Cell cell);
  void RemovePipe(Cell cell);
  void AddEnd(Cell cell, int needCount);
  void ShowEndObject(int row) const;
  void ShowCounters(bool value) const;

  // Play
  void CalculateWaterPath(Cell cell, engine::Vector2 direction);
  engine::Routine UpdateFinish();
  /// Builds the board again from `pipes`. False when they do not describe a board of this station.
  bool SpawnLoadPipes();
  bool IsSavedBoardWhole() const;
  void WritePipes();
  Cell CellAt(engine::Vector2Int position) const;

  engine::Ref<core::ObjectData> data;
  engine::Vector2Int size{1, 1};  ///< The inner board, in cells.
  float cellSize = 1;             ///< In the units of `root`.
  float cellSizeFactor = 1;       ///< The scale of every piece.
  engine::Ref<engine::Node> root;
  bool useCount = true;
  std::vector<int> countNeedExit;  ///< One for each end pipe: how many it counts for.
  int bonusLenghtMinPath = 0;      ///< Pieces to spare, over those of the measured path.
  std::vector<engine::Ref<PipeVisual>> pipePrefabs;
  engine::Ref<PipeVisual> startPipePrefab;
  engine::Ref<PipeVisual> endPipePrefab;
  std::vector<AdditiveEndObject> additiveEndObjects;

  std::unique_ptr<objects::Grid> grid;
  Cell startPipe = nullptr;
  std::vector<Cell> endPipes;
  std::vector<core::Pipe> pipes;
  int minLengthPath = 0;
  std::vector<engine::Ref<PipeVisual>> tmpPathPipe;
  std::vector<engine::Ref<PipeVisual>> pathPipe;  ///< Those that carry water now.
  bool isGenerating = false;
};

}  // namespace puzzles
