#include "game/objects/factory/factory_main_room.h"

#include "game/core/save/location_object.h"
#include "game/objects/factory/factory_production_object.h"
#include "game/puzzles/puzzle_object.h"

namespace objects {

void FactoryMainRoom::Describe(engine::Fields<FactoryMainRoom>& fields) {
  fields.Base<InteractiveObject>();
}

void FactoryMainRoom::CompletelyPuzzle() {}
void FactoryMainRoom::Reset() {}
void FactoryMainRoom::StartProduction() {}
void FactoryMainRoom::StopProduction() {}
void FactoryMainRoom::Spawn(const core::LocationObject& record) {
  InteractiveObject::Spawn(record);
}
core::LocationObject FactoryMainRoom::GetLocationObject() const {
  return InteractiveObject::GetLocationObject();
}
engine::Routine FactoryMainRoom::IEStart() { return InteractiveObject::IEStart(); }

}  // namespace objects
