/*
 * Runs a lesson board whose pieces are turned in a fixed order. `IsCanRotate` admits a tap and
 * uses up a turn; when the piece lands, its `OnRotate` leads to `IERotatePipe`, which waters the
 * piece and moves `currentRotate` on. After the last piece the end is watered, and `IEFinish`
 * solves the board after a delay. `authoredRotations`, read once on creation, is what both a reset
 * and the restoring of a solved board start from.
 */
#include "game/puzzles/pipe/tutorial_pipe_puzzle_object.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/pipe_puzzle_handlers.h"
#include "game/events/quest_handlers.h"
#include "game/puzzles/pipe/pipe_visual.h"

namespace puzzles {

using engine::Ref;

namespace {

/// Seconds from the last turn to the solve.
constexpr double kFinishDelay = 1.0;

// Reads the node and not the piece's own logical turn, so the result does not depend on that
// having been set.
float ShownAngle(const PipeVisual& piece) {
  return engine::EulerAngles(piece.GetNode().LocalRotation()).z;
}

}  // namespace

ENGINE_REGISTER(TutorialPipePuzzleObject);

void TutorialPipePuzzleObject::Describe(engine::Fields<TutorialPipePuzzleObject>& fields) {
  fields.Base<PuzzleObject>();
  fields.Required("startPipe", &TutorialPipePuzzleObject::startPipe);
  fields.Required("pipes", &TutorialPipePuzzleObject::pipes);
  fields.Required("endPipe", &TutorialPipePuzzleObject::endPipe);
  fields.Optional("fx", &TutorialPipePuzzleObject::fx);
  fields.Optional("tutorialQuestUIStages", &TutorialPipePuzzleObject::tutorialQuestUIStages);
}

void TutorialPipePuzzleObject::Validate(engine::Problems& problems) const {
  PuzzleObject::Validate(problems);
  if (pipes.empty()) problems.push_back("the lesson needs pieces to turn, in \"pipes\"");
}

void TutorialPipePuzzleObject::OnCreate() {
  PuzzleObject::OnCreate();
  // Before a save that holds it solved can turn the pieces.
  for (const Ref<PipeVisual>& piece : pipes) authoredRotations.push_back(ShownAngle(*piece));
  // The lesson has one end, which one stream of water fills.
  endPipe->SetNeedCount(1);
  endPipe->ShowCounter(false);
}

engine::Routine TutorialPipePuzzleObject::IEStart() {
  if (fx) fx->SetActive(false);
  co_await PuzzleObject::IEStart();
  currentRotate = 0;
  firstRotate = firstRotateCheck = isWaitFinish = false;
  rotatedPipes.assign(pipes.size(), false);
  for (const Ref<PipeVisual>& piece : pipes) {
    piece->Init(this);
    // Matches the logical turn to what is drawn. `SetRotation` raises `OnRotate`, so this comes
    // before the station subscribes; otherwise setting up would count as a finished turn.
    piece->SetRotation(ShownAngle(*piece));
    piece->OnRotate.Add(this, &TutorialPipePuzzleObject::OnRotatePipe);
    piece->OnCanRotate = [this](PipeVisual& tapped) { return IsCanRotate(tapped); };
  }
  startPipe->Init(this);
  endPipe->Init(this);
}

void TutorialPipePuzzleObject::OnInteractive(objects::Person person) {
  PuzzleObject::OnInteractive(person);
  // The base sets `isUse` only for a player, so anyone else stops here and opens no lesson.
  if (!isUse) return;
  if (fx) fx->SetActive(true);
  endPipe->ShowCounter(true);
  core::EventBus::RaiseEvent(&events::IPipePuzzleUIHandler::ShowPipePuzzle,
                             Ref<PuzzleObject>(this));
  core::EventBus::RaiseEvent(&events::ITutorialHandler::ShowTutorial, tutorialQuestUIStages);
}

void TutorialPipePuzzleObject::Exit() {
  // Checked here as well as in the base, whose own check would come too late to hold back the
  // events below.
  if (!isUse) return;
  if (fx) fx->SetActive(false);
  endPipe->ShowCounter(false);
  core::EventBus::RaiseEvent(&events::ITutorialHandler::CloseTutorial);
  core::EventBus::RaiseEvent(&events::IPipePuzzleUIHandler::ClosePipePuzzle);
  PuzzleObject::Exit();
}

// A true answer uses up a turn, so it must be asked once for each tap. On piece 0 the first tap
// sets `firstRotate`, the second marks the piece as used, and a third is refused; later pieces are
// marked at their first tap. Once `currentRotate` equals the number of pieces, no index matches
// and every tap is refused.
bool TutorialPipePuzzleObject::IsCanRotate(PipeVisual& pipeVisual) {
  if (isRotate || pipeVisual.IsRotate()) return false;
  const auto found = std::ranges::find(pipes, Ref<PipeVisual>(&pipeVisual));
  if (found == pipes.end()) return false;
  const auto index = static_cast<std::size_t>(found - pipes.begin());
  if (std::cmp_not_equal(index, currentRotate) || rotatedPipes[index]) return false;

  // The first piece takes two taps: the very first one does not use it up.
  if (firstRotate) {
    rotatedPipes[index] = true;
  } else {
    firstRotate = true;
  }
  return true;
}

void TutorialPipePuzzleObject::OnRotatePipe() {
  if (isWaitFinish || isRotate) return;
  StartRoutine(IERotatePipe());
}

// Counts finished turns, as `IsCanRotate` counts taps. With three pieces, turn 1 only sets
// `firstRotateCheck`, turn 2 waters piece 0, turn 3 piece 1, and turn 4 piece 2 and then the end.
engine::Routine TutorialPipePuzzleObject::IERotatePipe() {
  isRotate = true;
  co_await engine::NextFrame();

  const int count = static_cast<int>(pipes.size());
  // Keeps the index within `pipes`, which `Validate` requires to be non-empty.
  const int current = std::min(currentRotate, count - 1);
  const engine::Node& previous =
      currentRotate <= 0 ? startPipe->GetNode() : pipes[current - 1]->GetNode();
  // Points from the piece back to the one before it, where the water comes from: a piece at (2, 0)
  // after one at (0, 0) gives (-1, 0). Pieces at the same spot give zero, which avoids the
  // division and means no splash.
  const engine::Vector3 step = previous.LocalPosition() - pipes[current]->GetNode().LocalPosition();
  const float length = glm::length(step);
  const engine::Vector2 direction =
      length > 0.00001f ? engine::Vector2(step.x, step.y) / length : engine::Vector2();

  if (currentRotate < count) {
    if (firstRotateCheck) {
      pipes[currentRotate]->SetWater(true, direction);
      ++currentRotate;
    }
    firstRotateCheck = true;
  }
  if (currentRotate == count) {
    endPipe->SetWater(true, direction);
    StartRoutine(IEFinish(kFinishDelay));
  }
  isRotate = false;
}

engine::Routine TutorialPipePuzzleObject::IEFinish(double wait) {
  isWaitFinish = true;
  co_await engine::Seconds(wait);
  Finish();
}

// The base needs `isUse` to be still set, so `Exit`, which clears it, comes last. If the player
// has already left, the base resets the board and `Exit` does nothing.
void TutorialPipePuzzleObject::Finish() {
  if (fx) fx->SetActive(false);
  PuzzleObject::Finish();
  Exit();
}

void TutorialPipePuzzleObject::SetUp() {
  // First of all, so that a pending solve or a half-done turn cannot act on the cleared state.
  StopAllRoutines();
  currentRotate = 0;
  firstRotate = firstRotateCheck = isWaitFinish = isRotate = false;
  rotatedPipes.assign(pipes.size(), false);
  for (std::size_t index = 0; index < pipes.size(); ++index) {
    // Quiet, because raising `OnRotate` here would count each restored piece as a turn.
    pipes[index]->SetRotationQuiet(authoredRotations[index]);
    pipes[index]->SetWater(false, {});
  }
  endPipe->SetWater(false, {});
}

void TutorialPipePuzzleObject::ResetPuzzle() {
  PuzzleObject::ResetPuzzle();
  // A board left solved, or part way, could be neither finished nor left again.
  SetUp();
}

void TutorialPipePuzzleObject::Spawn(const core::LocationObject& record) {
  PuzzleObject::Spawn(record);
  if (!isFinished) return;
  for (std::size_t index = 0; index < pipes.size(); ++index) {
    // The same turns that the taps would have made: two quarters for the first piece and one for
    // the others. Authored at 90, the first ends at -90 and another at 0.
    pipes[index]->SetRotationQuiet(authoredRotations[index] - (index == 0 ? 180.0f : 90.0f));
    pipes[index]->SetWater(true, {});
  }
  endPipe->SetWater(true, {});
}

// No angles are stored, since `Spawn` works them out from `IsFinished` alone.
core::LocationObject TutorialPipePuzzleObject::GetLocationObject() const {
  core::LocationObject record;
  FillPuzzleRecord(record);
  record.TypeObject = core::TypeObject::PipePuzzle;
  return record;
}

}  // namespace puzzles
