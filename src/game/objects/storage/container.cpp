/*
 * Makes the inventory that its kind calls for, opens it for the player and carries a stock's
 * capacity through the record. `Stock` tells the two kinds of container apart at run time, and the
 * steps that concern capacity pass over a plain one.
 */
#include "game/objects/storage/container.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"

namespace objects {

ENGINE_REGISTER(Container);

void Container::OnCreate() {
  InteractiveGameObject::OnCreate();
  if (data->IsStock()) {
    UpdateInventory(
        std::make_unique<core::StockInentory>(data->ItemTypes(), data->StartCountOnStock()));
  } else {
    UpdateInventory(std::make_unique<core::Inventory>(data->MaxCountSlotsInInventory()));
  }
}

// Empty for plain slots, so callers test it before use.
engine::Ref<core::StockInentory> Container::Stock() const {
  return dynamic_cast<core::StockInentory*>(&GetInventory());
}

int Container::Capacity() const {
  if (!data->IsStock()) return 0;
  // The content compiler asks before the inventory has been made.
  return Stock() ? Stock()->MaxCountInSlot() : data->StartCountOnStock();
}

void Container::UpdateMaxCountOnStock(int count) {
  // Before the upgrade, so that the record stored there holds the new capacity.
  if (Stock()) Stock()->UpdateMaxCountInSlot(count);
  Upgrade();  // Stores the record.
}

void Container::OnInteractive(Person person) {
  currentPerson = person;
  if (const engine::Ref<player::PlayerController> player = AsPlayer(person)) {
    core::EventBus::RaiseEvent(&events::IStorageUIHandler::ShowStorage, player->Inventory(),
                               engine::Ref<Container>(this));
  }
}

void Container::Spawn(const core::LocationObject& record) {
  // First, or stacks above the starting capacity would be cut short.
  if (Stock()) Stock()->UpdateMaxCountInSlot(record.MaxCountInSlot);
  InteractiveGameObject::Spawn(record);
}

core::LocationObject Container::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Container;
  // A stock that started at 50 and was raised to 80 writes 80. On loading, `OnCreate` makes it
  // with 50 again and `Spawn` lifts it back to 80. A plain container writes 0, which `Spawn`
  // ignores.
  record.MaxCountInSlot = Capacity();
  return record;
}

}  // namespace objects
