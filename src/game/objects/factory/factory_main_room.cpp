/*
 * One flag, isCompletely, ties the puzzle stations to the machine. CompletelyPuzzle sets it when
 * no station is left unsolved, Reset clears it, and StartProduction refuses to run without it. The
 * flag travels in the record: Spawn takes it back and either announces the completion or resets
 * the stations, and the start routine brings the machine into line with it.
 */
#include "game/objects/factory/factory_main_room.h"

#include "engine/base/fields/fields.h"
#include "game/core/save/location_object.h"
#include "game/objects/factory/factory_main_computer_object.h"
#include "game/objects/factory/factory_production_object.h"
#include "game/puzzles/puzzle_object.h"

namespace objects {

ENGINE_REGISTER(FactoryMainRoom);

void FactoryMainRoom::Describe(engine::Fields<FactoryMainRoom>& fields) {
  fields.Base<InteractiveObject>();
  fields.Optional("factoryProduction", &FactoryMainRoom::factoryProduction);
  fields.Required("puzzles", &FactoryMainRoom::puzzles);
  fields.Optional("onFinish", &FactoryMainRoom::OnFinish);
  fields.Action("CompletelyPuzzle", &FactoryMainRoom::CompletelyPuzzle);
  fields.Action("StartProduction", &FactoryMainRoom::StartProduction);
  fields.Action("StopProduction", &FactoryMainRoom::StopProduction);
}

void FactoryMainRoom::CompletelyPuzzle() {
  if (!isSpawned) return;
  // One unsolved station is enough to return. With an empty list nothing holds the room back, and
  // it completes on the first call after it is restored.
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) {
    if (!station->IsFinished()) return;
  }
  // Set before the signal, so that listeners who ask IsCompletely() already get true.
  isCompletely = true;
  OnFinish();
  UpdateProperties();
}

void FactoryMainRoom::Reset() {
  isCompletely = false;
  for (const engine::Ref<puzzles::PuzzleObject>& station : puzzles) station->ResetPuzzle();
  UpdateProperties();
}

void FactoryMainRoom::StartProduction() {
  if (!isCompletely) return;
  const auto computers = AllOf<FactoryMainComputerObject>();
  if (!factoryProduction) return;
  // Without a computer in the scene, completeness alone decides; otherwise the first computer has
  // to be on.
  if (computers.empty() || computers.front()->IsStart()) factoryProduction->StartProduction();
}

void FactoryMainRoom::StopProduction() {
  // Needs no check of the room's state: on an idle machine FinishProduction only refreshes the
  // bubble.
  if (factoryProduction) factoryProduction->FinishProduction();
}

void FactoryMainRoom::Spawn(const core::LocationObject& record) {
  // A reset stores the record at once, so it has to carry the saved date along.
  timeSpawn = record.TimeSpawn;
  // Needed before Reset too, because GetLocationObject copies levelIndex into the record that is
  // stored there.
  levelIndex = record.Level;
  isCompletely = record.IsCompletely;
  if (isCompletely) {
    OnFinish();
  } else {
    Reset();
  }
  InteractiveObject::Spawn(record);
}

core::LocationObject FactoryMainRoom::GetLocationObject() const {
  core::LocationObject record = InteractiveObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Factory;
  record.Level = levelIndex;
  record.IsCompletely = isCompletely;
  return record;
}

engine::Routine FactoryMainRoom::IEStart() {
  co_await InteractiveObject::IEStart();
  if (isCompletely) {
    StartProduction();
  } else {
    // An incomplete room must not produce, so a cycle that the machine brought from its own record
    // is dropped here.
    StopProduction();
  }
}

}  // namespace objects
