/*
 * Puts a group of puzzle stations under one shared countdown. The first station to start sets it
 * going, it stops once they are all finished, and if it runs out first they are all reset. The
 * stations report through their signals, and isStarted decides whether Update counts.
 */
#include "game/objects/factory/factory_puzzle_timer.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/text/label.h"
#include "game/core/utility.h"
#include "game/puzzles/puzzle_object.h"

namespace objects {

ENGINE_REGISTER(FactoryPuzzleTimer);

void FactoryPuzzleTimer::Describe(engine::Fields<FactoryPuzzleTimer>& fields) {
  fields.Required("time", &FactoryPuzzleTimer::time).Within(1, 86400);
  fields.Required("timeText", &FactoryPuzzleTimer::timeText);
  fields.Required("puzzles", &FactoryPuzzleTimer::puzzles);
  fields.Action("StartPuzzle", &FactoryPuzzleTimer::StartPuzzle);
  fields.Action("EndPuzzle", &FactoryPuzzleTimer::EndPuzzle);
  fields.Action("ResetPuzzle", &FactoryPuzzleTimer::ResetPuzzle);
}

void FactoryPuzzleTimer::OnCreate() {
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) {
    station->OnStart.Add(this, &FactoryPuzzleTimer::StartPuzzle);
    station->OnFinish.Add(this, &FactoryPuzzleTimer::EndPuzzle);
  }
  ShowTime(time);
}

void FactoryPuzzleTimer::OnDestroy() {
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) {
    // A station may be destroyed before this timer, and its reference is then empty.
    if (!station) continue;
    station->OnStart.Remove(this, &FactoryPuzzleTimer::StartPuzzle);
    station->OnFinish.Remove(this, &FactoryPuzzleTimer::EndPuzzle);
  }
}

void FactoryPuzzleTimer::StartPuzzle() {
  // Stations started later share the time that is left; they do not refill it.
  if (isStarted) return;
  isStarted = true;
  timer = time;
}

void FactoryPuzzleTimer::EndPuzzle() {
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) {
    // Called as each station finishes, so the clock runs on until the last one is done.
    if (!station->IsFinished()) return;
  }
  isStarted = false;
}

void FactoryPuzzleTimer::ResetPuzzle() {
  isStarted = false;
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) {
    station->Exit();
    station->ResetPuzzle();
  }
  ShowTime(0);
}

void FactoryPuzzleTimer::Update() {
  if (!isStarted) return;
  timer -= engine::DeltaTime();
  ShowTime(timer);
  // The last step can pass zero: 0.01 s left less a frame of 0.02 s gives -0.01. ResetPuzzle then
  // shows 0 within the same frame.
  if (timer <= 0) ResetPuzzle();
}

void FactoryPuzzleTimer::ShowTime(float seconds) {
  timeText->SetText(core::Utility::FloatToTimeShortFormat(seconds));
}

}  // namespace objects
