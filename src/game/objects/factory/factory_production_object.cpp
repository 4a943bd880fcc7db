#include "game/objects/factory/factory_production_object.h"
#include "game/core/save/location_object.h"

#include "game/objects/crafting/timer_craft_view.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_storage_object.h"

namespace objects {

void FactoryProductionObject::Describe(engine::Fields<FactoryProductionObject>& fields) {
  fields.Base<InteractiveGameObject>();
}

float FactoryProductionObject::GetUpgradeFactor() const { return 1; }
void FactoryProductionObject::StartProduction() {}
void FactoryProductionObject::FinishProduction() {}
void FactoryProductionObject::UpdatePollution(int /*cycles*/) {}
void FactoryProductionObject::OnInteractive(Person person) {
  InteractiveGameObject::OnInteractive(person);
}
void FactoryProductionObject::Spawn(const core::LocationObject& record) {
  InteractiveGameObject::Spawn(record);
}
core::LocationObject FactoryProductionObject::GetLocationObject() const {
  return InteractiveGameObject::GetLocationObject();
}
void FactoryProductionObject::OnCreate() { InteractiveGameObject::OnCreate(); }
void FactoryProductionObject::Update() {}
void FactoryProductionObject::OnUpdateInvenory(core::Slot& slot) {
  InteractiveGameObject::OnUpdateInvenory(slot);
}

}  // namespace objects
