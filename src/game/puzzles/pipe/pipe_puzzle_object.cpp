/*
 * Grows a random pipe network from the left column to the right one, fills the gaps, jumbles the
 * inner pieces, and then floods the board again after each turn to see what carries water. The
 * grid cells own the layout: a piece is looked up through its cell, and the start and the ends are
 * remembered as cells. Making a board runs as a routine over several frames, in a fixed order of
 * clear, grow, check, thin, measure, fill, write and flood. One scratch list, tmpPathPipe, serves
 * both the measuring and the flooding, so each of them clears it first. Winning goes from a
 * watered end through a delayed check to Finish, while loading rebuilds the pieces from the saved
 * list without growing or measuring.
 */
#include "game/puzzles/pipe/pipe_puzzle_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/pipe_puzzle_handlers.h"
#include "game/puzzles/pipe/pipe_visual.h"

namespace puzzles {

using core::PipeType;
using engine::Ref;
using engine::Vector2;
using engine::Vector2Int;

namespace {

/// Seconds between an end pipe's watering and the check of the board.
constexpr double kFinishCheckDelay = 1.0;

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

// For unit steps between cells the result is 1 for the same way, -1 for the opposite way and 0 for
// a right angle. The growth and the thinning both rely on that sign.
int Dot(Vector2Int a, Vector2Int b) { return a.x * b.x + a.y * b.y; }

/// The four quarter turns, in a random order.
std::array<float, 4> ShuffledTurns() {
  std::array<float, 4> turns{0, 90, 180, 270};
  for (int left = 4; left > 1; --left) {
    // The upper bound is left out of the draw: with left at 4 the index runs from 0 to 3, then
    // from 0 to 2, then from 0 to 1.
    std::swap(turns[left - 1], turns[engine::RandomRange(0, left)]);
  }
  return turns;
}

}  // namespace

ENGINE_REGISTER(PipePuzzleObject);

void AdditiveEndObject::Describe(engine::Fields<AdditiveEndObject>& fields) {
  fields.Required("index", &AdditiveEndObject::index);
  fields.Optional("gameObjects", &AdditiveEndObject::gameObjects);
}

void AdditiveEndObject::SetActive(bool value) const {
  for (const Ref<engine::Node>& shown : gameObjects) {
    if (shown) shown->SetActive(value);
  }
}

void PipePuzzleObject::Describe(engine::Fields<PipePuzzleObject>& fields) {
  fields.Base<PuzzleObject>();
  fields.Optional("data", &PipePuzzleObject::data);
  fields.Required("size", &PipePuzzleObject::size);
  fields.Required("cellSize", &PipePuzzleObject::cellSize);
  fields.Optional("cellSizeFactor", &PipePuzzleObject::cellSizeFactor);
  fields.Required("root", &PipePuzzleObject::root);
  fields.Optional("useCount", &PipePuzzleObject::useCount);
  fields.Required("countNeedExit", &PipePuzzleObject::countNeedExit);
  fields.Optional("bonusLenghtMinPath", &PipePuzzleObject::bonusLenghtMinPath);
  fields.Required("pipePrefabs", &PipePuzzleObject::pipePrefabs);
  fields.Required("startPipePrefab", &PipePuzzleObject::startPipePrefab);
  fields.Required("endPipePrefab", &PipePuzzleObject::endPipePrefab);
  fields.Optional("additiveEndObjects", &PipePuzzleObject::additiveEndObjects);
}

void PipePuzzleObject::Validate(engine::Problems& problems) const {
  PuzzleObject::Validate(problems);
  if (size.x < 1 || size.y < 1) problems.push_back("a board is at least one cell each way");
  if (cellSize <= 0) problems.push_back("\"cellSize\" must be above 0");
  // GeneratePipes draws rows until it finds one without an end, so more ends than rows would keep
  // it drawing forever.
  if (countNeedExit.empty() || std::cmp_greater(countNeedExit.size(), size.y)) {
    problems.push_back("each end pipe needs a row of its own: give 1 to \"size\"[2] of them");
  }
  if (std::ranges::any_of(countNeedExit, [](int count) { return count < 1; })) {
    problems.push_back("an end pipe counts for at least 1");
  }
  // The water may fill every piece of the board and still leave one to spare, so that no board
  // can hold the player to a count that its solution does not fit in.
  if (useCount && bonusLenghtMinPath < size.x * size.y) {
    // A board of 5 by 4 needs a bonus of 20 or more.
    problems.push_back(
        "with \"useCount\", \"bonusLenghtMinPath\" has to be at least size.x * size.y");
  }
  // Growth and thinning ask for these three types by name, and each request has to find at least
  // one template to draw from.
  for (const PipeType type : {PipeType::Line, PipeType::Andle, PipeType::T}) {
    if (std::ranges::none_of(pipePrefabs, [type](const Ref<PipeVisual>& prefab) {
          return prefab && prefab->Type() == type;
        })) {
      problems.push_back("\"pipePrefabs\" lacks a Line, an Andle or a T");
    }
  }
  if (startPipePrefab && startPipePrefab->Type() != PipeType::Start) {
    problems.push_back("\"startPipePrefab\" is not a start pipe");
  }
  if (endPipePrefab && endPipePrefab->Type() != PipeType::End) {
    problems.push_back("\"endPipePrefab\" is not an end pipe");
  }
}

void PipePuzzleObject::OnCreate() {
  PuzzleObject::OnCreate();
  // Every cell lookup goes through this grid, so it has to exist before a board is grown or
  // loaded.
  grid = std::make_unique<objects::Grid>(Width(), Height(), cellSize, engine::Vector3());
  for (const AdditiveEndObject& shown : additiveEndObjects) shown.SetActive(false);
}

bool PipePuzzleObject::IsCanInteract() const {
  return !isFinished && !isGenerating && PuzzleObject::IsCanInteract();
}

void PipePuzzleObject::OnInteractive(objects::Person person) {
  PuzzleObject::OnInteractive(person);
  // The base call settles whether the board is in use. Without that, neither the counters nor the
  // board's screen come up.
  if (!isUse) return;
  ShowCounters(true);
  core::EventBus::RaiseEvent(&events::IPipePuzzleUIHandler::ShowPipePuzzle,
                             Ref<PuzzleObject>(this));
}

void PipePuzzleObject::ShowCounters(bool value) const {
  // The cells are followed without a null check because ClearBoard forgets the start and the ends
  // whenever it takes their pieces away.
  if (startPipe) PieceAt(startPipe->GetPosition())->ShowCounter(value);
  for (Cell end : endPipes) PieceAt(end->GetPosition())->ShowCounter(value);
}

void PipePuzzleObject::Exit() {
  // Finish comes here even when nobody is at the board; then no close event goes out.
  if (!isUse) return;
  ShowCounters(false);
  core::EventBus::RaiseEvent(&events::IPipePuzzleUIHandler::ClosePipePuzzle);
  PuzzleObject::Exit();
}

// A saved list that fits is rebuilt as it stands. A missing list, or one that does not fit, leads
// to a new board, and only the second case is logged. A rejected list is still in place for that
// test, because SpawnLoadPipes turns it down before it clears anything.
engine::Routine PipePuzzleObject::IEStart() {
  co_await PuzzleObject::IEStart();
  if (!pipes.empty() && SpawnLoadPipes()) co_return;
  if (!pipes.empty())
    engine::LogWarning("{}: its saved board does not fit it, so it gets a new one",
                       GetNode().Path());
  ClearBoard();
  co_await SpawnPipes();
}

// Cells and pieces

PipePuzzleObject::Cell PipePuzzleObject::CellAt(Vector2Int position) const {
  // Callers pass neighbours that may lie outside the board and treat a null result as no cell at
  // all.
  return grid->GetGridObject(position);
}

Ref<PipeVisual> PipePuzzleObject::PieceAt(Vector2Int cell) const {
  Cell found = CellAt(cell);
  return found && found->GO() ? found->GO()->Get<PipeVisual>() : nullptr;
}

Vector2Int PipePuzzleObject::StartCell() const {
  // No cell has negative coordinates, so this pair stands for a board without a start.
  return startPipe ? startPipe->GetPosition() : Vector2Int(-1, -1);
}

std::vector<Vector2Int> PipePuzzleObject::EndCells() const {
  std::vector<Vector2Int> cells;
  for (Cell cell : endPipes) cells.push_back(cell->GetPosition());
  return cells;
}

Ref<PipeVisual> PipePuzzleObject::GetRandomPipe() const { return engine::RandomOf(pipePrefabs); }

Ref<PipeVisual> PipePuzzleObject::GetRandomPipeOnType(std::initializer_list<PipeType> types) const {
  // Each fitting template goes in once, so two Lines and one T make a list of three, two of which
  // are Lines.
  std::vector<Ref<PipeVisual>> fitting;
  for (const Ref<PipeVisual>& prefab : pipePrefabs) {
    if (std::ranges::find(types, prefab->Type()) != types.end()) fitting.push_back(prefab);
  }
  return engine::RandomOf(fitting);
}

// A saved board names start and end pieces too, so their templates join the candidates here,
// unlike in the draw for inner pieces.
Ref<PipeVisual> PipePuzzleObject::GetRandomPipeOnTypeAll(PipeType type) const {
  std::vector<Ref<PipeVisual>> fitting;
  for (const Ref<PipeVisual>& prefab : pipePrefabs) {
    if (prefab->Type() == type) fitting.push_back(prefab);
  }
  if (startPipePrefab->Type() == type) fitting.push_back(startPipePrefab);
  if (endPipePrefab->Type() == type) fitting.push_back(endPipePrefab);
  return engine::RandomOf(fitting);
}

Ref<PipeVisual> PipePuzzleObject::SpawnPipe(Ref<PipeVisual> prefab, Cell cell) {
  const Vector2Int at = cell->GetPosition();
  const engine::Vector3 center = grid->GetWorldPositionCenterCell(at.x, at.y);
  const Ref<engine::Node> node = prefab->GetNode().Instantiate(root);
  node->SetName(fmt::format("Pipe_{}_{}", at.x, at.y));
  // The grid lays its cells out in X and Z, while the board stands in the X-Y plane of its root,
  // so the grid's Z becomes the local Y.
  node->SetLocalPosition({center.x, center.z, 0});
  node->SetLocalRotation({1, 0, 0, 0});
  node->SetLocalScale(engine::Vector3(cellSizeFactor));
  node->SetActive(true);
  const Ref<PipeVisual> piece = node->Get<PipeVisual>();
  piece->SetRotationQuiet(0);
  piece->Init(this);
  cell->AddGameObject(node);
  piece->ShowCounter(isUse);
  return piece;
}

void PipePuzzleObject::RemovePipe(Cell cell) {
  if (const Ref<engine::Node> node = cell->GO()) node->Destroy();
  // The cell has to be freed along with the node, as OptimizationPath puts another piece into the
  // same cell straight away.
  cell->RemoveGameObject();
}

void PipePuzzleObject::ShowEndObject(int row) const {
  // Only the first entry for a row is shown, and a row without one is left bare.
  const auto shown = std::ranges::find(additiveEndObjects, row, &AdditiveEndObject::index);
  if (shown != additiveEndObjects.end()) shown->SetActive(true);
}

// The end piece must already stand in the cell, since it is looked up there to get its count and
// its handler. New and loaded boards both come through here.
void PipePuzzleObject::AddEnd(Cell cell, int needCount) {
  const Ref<EndPipe> end = PieceAt(cell->GetPosition()).As<EndPipe>();
  ShowEndObject(cell->GetPosition().y);
  end->SetNeedCount(needCount);
  endPipes.push_back(cell);
  end->OnEnd.Add(this, &PipePuzzleObject::OnEnd);
}

// This also empties the saved list and the measured length, so a caller that still needs them has
// to copy them first.
void PipePuzzleObject::ClearBoard() {
  for (int x = 0; x < Width(); ++x) {
    for (int y = 0; y < Height(); ++y) RemovePipe(CellAt({x, y}));
  }
  for (const AdditiveEndObject& shown : additiveEndObjects) shown.SetActive(false);
  startPipe = nullptr;
  endPipes.clear();
  tmpPathPipe.clear();
  pathPipe.clear();
  pipes.clear();
  minLengthPath = 0;
}

// Generation

void PipePuzzleObject::ResetGeneratedPipes() {
  // This stops a board that is still being made as well as a finish check still waiting, either of
  // which would otherwise go on to act on the new board. A stopped SpawnPipes cannot lower its own
  // flag, so that is done here.
  StopAllRoutines();
  isGenerating = false;
  ClearBoard();
  StartRoutine(SpawnPipes());
}

engine::Routine PipePuzzleObject::SpawnPipes() {
  isGenerating = true;
  // An attempt that fails its checks is thrown away; a station that meets the rules of `Validate`
  // makes a board in a few.
  do {
    // Pieces of a failed attempt would block the next one, because growth enters only free cells.
    ClearBoard();
    GeneratePipes();
    co_await engine::NextFrame();
  } while (!GeneratePathPipe());
  co_await engine::NextFrame();
  FillBoard();

  // Written after the jumbling, so the saved turns are the puzzle that the player first sees and
  // not its solution.
  WritePipes();
  isGenerating = false;
  // The first flood needs the measured length and all the pieces; it gives the start its first
  // budget.
  OnRotatePipe();
  UpdateProperties();
}

void PipePuzzleObject::GeneratePipes() {
  startPipe = CellAt({0, engine::RandomRange(0, Height())});
  SpawnPipe(startPipePrefab, startPipe);

  for (const int needCount : countNeedExit) {
    // With 3 rows and ends already in rows 0 and 2, the draw repeats until it gives row 1.
    Cell cell = nullptr;
    do {
      cell = CellAt({Width() - 1, engine::RandomRange(0, Height())});
    } while (std::ranges::find(endPipes, cell) != endPipes.end());
    SpawnPipe(endPipePrefab, cell);
    AddEnd(cell, needCount);
  }
}

bool PipePuzzleObject::GeneratePathPipe() {
  std::deque<Path> paths;
  const Vector2Int start = startPipe->GetPosition();
  GeneratePathPipe(startPipe, CellAt({1, start.y}), paths);
  // Steps are taken from the front and added at the back, so the network spreads in all its
  // branches at once. It comes to an end because each step that adds a piece uses up a free cell.
  while (!paths.empty()) {
    const Path path = paths.front();
    paths.pop_front();
    GeneratePathPipe(path.last, path.next, paths);
  }

  // The check comes before the thinning, which presumes a network that reaches the ends, and the
  // measuring comes last, so that it counts the pieces that are left.
  if (!CheckIsTruePath()) return false;
  OptimizationPath();
  minLengthPath = static_cast<int>(GetLengthPath().size());
  return minLengthPath > 0;
}

void PipePuzzleObject::GeneratePathPipe(Cell last, Cell current, std::deque<Path>& paths) {
  // Two branches may queue the same cell; the first to arrive fills it and the later step is
  // dropped here.
  if (!current || !current->IsFree()) return;
  const Vector2Int at = current->GetPosition();
  // Growth stays in columns 1 to size.x and leaves the start and end columns alone.
  if (at.x == 0 || at.x >= size.x + 1) return;
  const Ref<PipeVisual> from = PieceAt(last->GetPosition());
  // The earlier piece must open towards this cell: from (2, 1) to (3, 1) it needs the exit (1, 0).
  if (!from || !Contains(from->GetExits(), at - last->GetPosition())) return;

  // With ends in rows 0 and 3, a cell in row 1 gets -1 and 2, so the water must part both ways and
  // only a T will do. With both ends in higher rows, a corner is enough. An end in the same row
  // allows a Line, but in an edge cell the 0 is neither above nor below, which again gives a T.
  const std::vector<int> offsets = GetYOffsets(at.y);
  const bool allAbove = std::ranges::all_of(offsets, [](int offset) { return offset > 0; });
  const bool allBelow = std::ranges::all_of(offsets, [](int offset) { return offset < 0; });
  Ref<PipeVisual> prefab;
  if (Contains(offsets, 0) && !IsEdge(at)) {
    prefab = GetRandomPipeOnType({PipeType::Line, PipeType::T});
  } else if (!allAbove && !allBelow) {
    prefab = GetRandomPipeOnType({PipeType::T});
  } else {
    prefab = GetRandomPipeOnType({PipeType::Andle, PipeType::T});
  }

  const Ref<PipeVisual> piece = SpawnPipe(prefab, current);
  // The piece has to be turned before its exits are read, as they follow its rotation.
  SetRotationToConnectLast(*piece, current, last);
  // The exit back to the previous piece is queued as well, and is dropped later because that cell
  // is taken.
  for (const Vector2Int& offset : piece->GetExits()) {
    paths.push_back({current, CellAt(at + offset)});
  }
}

std::vector<int> PipePuzzleObject::GetYOffsets(int currentY) const {
  std::vector<int> offsets;
  for (Cell end : endPipes) offsets.push_back(end->GetPosition().y - currentY);
  return offsets;
}

// The inner columns beside the start and the ends count as edges too, so on a board two cells wide
// every inner cell is one, and growth places no Line there.
bool PipePuzzleObject::IsEdge(Vector2Int position) const {
  return position.y == 0 || position.y == size.y - 1 || position.x == 1 || position.x == size.x;
}

void PipePuzzleObject::SetRotationToConnectLast(PipeVisual& piece, Cell current, Cell last) const {
  // The first pass wants every other exit to lead towards some end; the second settles for a turn
  // that merely joins the previous piece. The random order keeps equally good turns from giving
  // the same shape each time.
  for (const float turn : ShuffledTurns()) {
    piece.SetRotationQuiet(turn);
    if (IsConnectedAndLookAtExit(piece, current, last)) return;
  }
  for (const float turn : ShuffledTurns()) {
    piece.SetRotationQuiet(turn);
    if (piece.IsConnected(current->GetPosition(), last->GetPosition())) return;
  }
}

bool PipePuzzleObject::IsConnectedAndLookAtExit(PipeVisual& piece, Cell current, Cell last) const {
  const Vector2Int at = current->GetPosition();
  if (!piece.IsConnected(at, last->GetPosition())) return false;
  for (const Vector2Int& offset : piece.GetExits()) {
    if (at + offset == last->GetPosition()) continue;
    // An exit passes if some end lies ahead of the neighbour it opens into, or level with it. From
    // (2, 1) with exit (0, 1) the neighbour is (2, 2): an end at (5, 3) gives 1 and passes, while
    // one at (5, 0) gives -2 and does not. Exits over the top or bottom of the board, or back to
    // the left, fail in the same way.
    const bool looksAtAnEnd = std::ranges::any_of(
        endPipes, [&](Cell end) { return Dot(end->GetPosition() - (at + offset), offset) >= 0; });
    if (!looksAtAnEnd) return false;
  }
  return true;
}

void PipePuzzleObject::SetRotationToAllConnect(PipeVisual& piece, Cell current) const {
  const Vector2Int at = current->GetPosition();
  for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
    piece.SetRotationQuiet(turn);
    const std::vector<Vector2Int> exits = piece.GetExits();
    // An exit counts as joined only if the piece beyond it opens back to this one. When no turn
    // joins them all, the piece stays at the last one, 270.
    const auto joined = std::ranges::count_if(exits, [&](Vector2Int offset) {
      const Ref<PipeVisual> next = PieceAt(at + offset);
      return next && next->IsConnected(at + offset, at);
    });
    if (std::cmp_equal(joined, exits.size())) return;
  }
}

// Looking only at the pieces beside the ends is enough, with no search from the start, since
// growth sets a piece only where an earlier one opens onto its cell.
bool PipePuzzleObject::CheckIsTruePath() const {
  for (Cell end : endPipes) {
    const Ref<PipeVisual> piece = PieceAt(end->GetPosition());
    if (!piece) return true;
    for (const Vector2Int& offset : piece->GetExits()) {
      const Ref<PipeVisual> next = PieceAt(end->GetPosition() + offset);
      if (!next || !next->IsConnected(end->GetPosition() + offset, end->GetPosition())) {
        return false;
      }
    }
  }
  return true;
}

// Cuts the side branches that growth leaves at its T pieces. It makes a single sweep, column by
// column, so a T already passed is not looked at again when a later neighbour goes.
void PipePuzzleObject::OptimizationPath() {
  for (int x = 1; x <= size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const Vector2Int at{x, y};
      const Ref<PipeVisual> piece = PieceAt(at);
      if (!piece || piece->Type() != PipeType::T) continue;

      std::vector<Vector2Int> links;
      for (const Vector2Int& offset : piece->GetExits()) {
        const Ref<PipeVisual> next = PieceAt(at + offset);
        if (next && next->IsConnected(at + offset, at)) links.push_back(offset);
      }
      // With a single link the T is a stub that leads nowhere. With two it is a bend or a straight
      // run, and about three in four of those become the simpler piece; the rest stay as T pieces.
      if (links.size() == 1) {
        RemovePipe(CellAt(at));
      } else if (links.size() == 2 && engine::RandomRange(0.0f, 1.0f) >= 0.25f) {
        // Links (1, 0) and (-1, 0) give -1, a straight run; (1, 0) and (0, 1) give 0, a corner.
        const bool isCorner = std::abs(Dot(links[0], links[1])) < 0.2f;
        RemovePipe(CellAt(at));
        const Ref<PipeVisual> replaced = SpawnPipe(
            GetRandomPipeOnType({isCorner ? PipeType::Andle : PipeType::Line}), CellAt(at));
        SetRotationToAllConnect(*replaced, CellAt(at));
      }
    }
  }
}

// Counts a piece shared by several routes once: routes of 6 and 7 pieces with 3 in common, the
// start among them, make 10.
std::vector<Ref<PipeVisual>> PipePuzzleObject::GetLengthPath() {
  tmpPathPipe.clear();
  std::vector<Ref<PipeVisual>> path;
  for (Cell end : endPipes) {
    // The returned value does not matter here; the search is run for the trail that it leaves in
    // tmpPathPipe.
    IsDeadEnd(end);
    for (const Ref<PipeVisual>& piece : tmpPathPipe) {
      if (!Contains(path, piece)) path.push_back(piece);
      // Whatever follows the start on the trail belongs to branches tried after it was reached, so
      // it is not part of the route.
      if (piece->Type() == PipeType::Start) break;
    }
    // The search takes pieces on the trail as visited, so the next end has to begin with an empty
    // one.
    tmpPathPipe.clear();
  }
  return path;
}

// Walks the network depth first and keeps on the trail the pieces that are not dead ends. Pieces
// are added on the way in and taken off again on the way back, once their other exits have proved
// dead.
bool PipePuzzleObject::IsDeadEnd(Cell cell) {
  const Vector2Int at = cell->GetPosition();
  const Ref<PipeVisual> piece = PieceAt(at);
  if (!piece || Contains(tmpPathPipe, piece)) return true;
  tmpPathPipe.push_back(piece);

  std::vector<Vector2Int> exits = piece->GetExits();
  const Vector2 start(startPipe->GetPosition());
  // Exits nearer to the start are tried first, which tends to bring the start onto the trail
  // before the side branches.
  std::ranges::stable_sort(
      exits, {}, [&](Vector2Int offset) { return glm::length(Vector2(at + offset) - start); });

  std::size_t dead = 0;
  for (const Vector2Int& offset : exits) {
    const Ref<PipeVisual> next = PieceAt(at + offset);
    if (next && next->IsConnected(at + offset, at)) {
      // The way the search came in, or a loop back onto the trail, is not counted as dead.
      if (Contains(tmpPathPipe, next)) continue;
      if (IsDeadEnd(CellAt(at + offset))) ++dead;
    } else {
      ++dead;
    }
  }
  // One exit is set aside for the way in. A T is dropped when its 2 others are dead, a Line when
  // its 1 other is. A piece with a single exit is never dropped.
  if (exits.size() >= 2 && dead == exits.size() - 1) {
    std::erase(tmpPathPipe, piece);
    return true;
  }
  return false;
}

void PipePuzzleObject::FillBoard() {
  std::vector<Ref<PipeVisual>> inner;
  for (int x = 1; x <= size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      Cell cell = CellAt({x, y});
      inner.push_back(cell->IsFree() ? SpawnPipe(GetRandomPipe(), cell) : PieceAt({x, y}));
    }
  }
  // The network's own pieces are jumbled along with the fillers. Each is hooked up only after its
  // random turn, so its jumbling does not set off a flood.
  for (const Ref<PipeVisual>& piece : inner) {
    piece->SetRandomRotation();
    piece->OnRotate.Add(this, &PipePuzzleObject::OnRotatePipe);
  }
}

// Play

void PipePuzzleObject::OnRotatePipe() {
  if (!startPipe) return;
  tmpPathPipe.clear();
  CalculateWaterPath(startPipe, {});
  // Pieces that were wet before this turn and are not reached now have to be dried; the flood
  // itself only wets.
  for (const Ref<PipeVisual>& piece : pathPipe) {
    if (piece && !Contains(tmpPathPipe, piece)) piece->SetWater(false, {});
  }
  // Budget counts the pieces in pathPipe, so the new list has to be in place before the start
  // shows its number.
  pathPipe = tmpPathPipe;
  if (const Ref<StartPipe> start = PieceAt(startPipe->GetPosition()).As<StartPipe>()) {
    start->SetCount(Budget());
  }
}

// With a measured length of 9, a bonus of 20 and 12 wet pieces, 17 are left. Ends that count for 1
// and 3 add 0 and 2, which makes 19; once an end whose MaxCount is 3 is wet, its 2 are taken off
// again.
int PipePuzzleObject::Budget() const {
  int budget = minLengthPath + bonusLenghtMinPath - static_cast<int>(pathPipe.size());
  for (const int count : countNeedExit) budget += count - 1;
  for (const Ref<PipeVisual>& piece : pathPipe) {
    if (const Ref<EndPipe> end = piece.As<EndPipe>()) budget -= end->MaxCount() - 1;
  }
  return budget;
}

void PipePuzzleObject::CalculateWaterPath(Cell cell, Vector2 direction) {
  if (!cell) return;
  const Vector2Int at = cell->GetPosition();
  const Ref<PipeVisual> piece = PieceAt(at);
  if (!piece || Contains(tmpPathPipe, piece)) return;
  // Listed before the water goes on, so that a loop of pipes comes to a stop at a piece already
  // reached.
  tmpPathPipe.push_back(piece);

  for (const Vector2Int& offset : piece->GetExits()) {
    const Ref<PipeVisual> next = PieceAt(at + offset);
    if (next && next->IsConnected(at + offset, at)) {
      // The next piece is told the side the water comes from, as seen from itself: leaving by (1,
      // 0) means entering by (-1, 0).
      CalculateWaterPath(CellAt(at + offset), Vector2(-offset));
    }
  }
  // This comes after the recursion, so the farthest pieces are wetted first and the start last.
  piece->SetWater(true, direction);
}

void PipePuzzleObject::OnEnd() {
  if (!isFinished) StartRoutine(UpdateFinish());
}

engine::Routine PipePuzzleObject::UpdateFinish() {
  co_await engine::Seconds(kFinishCheckDelay);
  for (Cell end : endPipes) {
    // The player can go on turning during the delay, so an end that has run dry by now calls the
    // win off.
    if (!PieceAt(end->GetPosition())->IsWater()) co_return;
  }
  if (useCount) {
    // The water as it stands now, which the last turn may have changed.
    OnRotatePipe();
    if (Budget() < 1) co_return;
  }
  // Several ends can each have a check under way; the first to succeed finishes the board and the
  // others stop here.
  if (!isFinished) Finish();
}

void PipePuzzleObject::WritePipes() {
  pipes.clear();
  for (int x = 0; x < Width(); ++x) {
    for (int y = 0; y < Height(); ++y) {
      if (const Ref<PipeVisual> piece = PieceAt({x, y})) {
        pipes.push_back({piece->Type(), {x, y}, piece->RotationZ()});
      }
    }
  }
}

void PipePuzzleObject::Finish() {
  // Written before the base class finishes the puzzle, so that a record taken from then on holds
  // the solved turns.
  WritePipes();
  PuzzleObject::Finish();
  Exit();
}

void PipePuzzleObject::ResetPuzzle() {
  // While this is set, the board takes no player and OnEnd starts no check, so a new board could
  // not be won.
  isFinished = false;
  ResetGeneratedPipes();
}

// The save

void PipePuzzleObject::Spawn(const core::LocationObject& record) {
  // Only the data is taken over here; the pieces are built from it in IEStart.
  pipes = record.Pipe;
  minLengthPath = record.MinLengthPath;
  PuzzleObject::Spawn(record);
}

core::LocationObject PipePuzzleObject::GetLocationObject() const {
  core::LocationObject record;
  FillPuzzleRecord(record);
  record.TypeObject = core::TypeObject::PipePuzzle;
  record.ObjectID = data ? data->ID() : -1;
  record.Pipe = pipes;
  // The length is saved because a loaded board is not measured again, and the budget depends on
  // it.
  record.MinLengthPath = minLengthPath;
  return record;
}

// Checks the list before any piece is touched: each cell on the board and named once, one start,
// and as many ends as the station has counts for. With a size of 4 by 3 the columns run from 0 to
// 5: the start belongs in 0, the ends in 5 and the rest in 1 to 4.
bool PipePuzzleObject::IsSavedBoardWhole() const {
  int starts = 0;
  std::size_t ends = 0;
  std::vector<Vector2Int> taken;
  for (const core::Pipe& pipe : pipes) {
    const Vector2Int at = pipe.position;
    if (at.x < 0 || at.y < 0 || at.x >= Width() || at.y >= Height()) return false;
    if (Contains(taken, at)) return false;
    taken.push_back(at);
    const bool isInner = at.x >= 1 && at.x <= size.x;
    switch (pipe.type) {
      case PipeType::Start:
        if (at.x != 0) return false;
        ++starts;
        break;
      case PipeType::End:
        if (at.x != Width() - 1) return false;
        ++ends;
        break;
      default:
        if (!isInner) return false;
    }
  }
  return starts == 1 && ends == countNeedExit.size();
}

bool PipePuzzleObject::SpawnLoadPipes() {
  // A damaged save could name cells that this board lacks: such a board is made anew.
  if (!IsSavedBoardWhole()) return false;
  // ClearBoard wipes the list and the length, so both are copied first and put back after it.
  const std::vector<core::Pipe> saved = pipes;
  const int savedLength = minLengthPath;
  ClearBoard();
  pipes = saved;
  minLengthPath = savedLength;
  std::size_t endIndex = 0;
  for (const core::Pipe& pipe : saved) {
    Cell cell = CellAt(pipe.position);
    // The save holds the type and not the template, so with several Lines to choose from a piece
    // may look different after loading.
    const Ref<PipeVisual> piece = SpawnPipe(GetRandomPipeOnTypeAll(pipe.type), cell);
    piece->SetRotationQuiet(pipe.rotationZ);
    if (pipe.type == PipeType::Start) {
      startPipe = cell;
    } else if (pipe.type == PipeType::End) {
      AddEnd(cell, countNeedExit[endIndex++]);
    } else {
      piece->OnRotate.Add(this, &PipePuzzleObject::OnRotatePipe);
    }
  }
  // Flooded once at the end, since water can only be traced when every piece is in place and
  // turned.
  OnRotatePipe();
  return true;
}

}  // namespace puzzles
