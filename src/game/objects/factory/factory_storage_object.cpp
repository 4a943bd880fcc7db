#include "game/objects/factory/factory_storage_object.h"
#include "game/core/save/location_object.h"

#include "game/objects/factory/factory_main_room.h"
#include "game/world/locations/location_data.h"
#include "game/world/zones/zone_data.h"

namespace objects {

void FactoryStorageObject::Describe(engine::Fields<FactoryStorageObject>& fields) {
  fields.Base<InteractiveGameObject>();
}

float FactoryStorageObject::GetUpgradeFactor() const { return 1; }
void FactoryStorageObject::AddPollutionValue(int /*cycles*/) {}
void FactoryStorageObject::Ejection() {}
void FactoryStorageObject::OnInteractive(Person person) {
  InteractiveGameObject::OnInteractive(person);
}
core::LocationObject FactoryStorageObject::GetLocationObject() const {
  return InteractiveGameObject::GetLocationObject();
}
void FactoryStorageObject::OnUpdateInvenory(core::Slot& slot) {
  InteractiveGameObject::OnUpdateInvenory(slot);
}

}  // namespace objects
