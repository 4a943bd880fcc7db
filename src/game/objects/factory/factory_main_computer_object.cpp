/*
 * Each accepted use by the player flips one switch, isStart, and passes the change on to the
 * factory. Switching on goes through the room, which applies its own conditions; switching off
 * goes straight to the room's machine. The new state is then stored, and a short lock-out begins.
 * The room is looked up only in the start routine, so until then the console cannot be used.
 */
#include "game/objects/factory/factory_main_computer_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/message_handlers.h"
#include "game/objects/factory/factory_main_room.h"
#include "game/objects/factory/factory_production_object.h"

namespace objects {

ENGINE_REGISTER(FactoryMainComputerObject);

void FactoryMainComputerObject::Describe(engine::Fields<FactoryMainComputerObject>& fields) {
  fields.Base<InteractiveGameObject>();
}

bool FactoryMainComputerObject::IsCanInteract() const {
  // Also false when the scene has no room, since factoryMain then stays null.
  return factoryMain && factoryMain->IsCompletely();
}

void FactoryMainComputerObject::OnCreate() {
  canInteractComuterState = true;
  InteractiveGameObject::OnCreate();
}

engine::Routine FactoryMainComputerObject::IEStart() {
  co_await InteractiveGameObject::IEStart();
  const auto rooms = AllOf<FactoryMainRoom>();
  factoryMain = rooms.empty() ? engine::Ref<FactoryMainRoom>() : rooms.front();
}

void FactoryMainComputerObject::OnInteractive(Person person) {
  // Tested first, so a use during the lock-out does not even change currentPerson.
  if (!canInteractComuterState) return;
  currentPerson = person;
  if (!AsPlayer(person)) return;

  // The switch has to flip before the room is called: FactoryMainRoom::StartProduction asks the
  // first computer for IsStart() and does nothing while that is false. From off, wasOn becomes
  // false and isStart true.
  const bool wasOn = std::exchange(isStart, !isStart);
  const std::string_view message = wasOn ? "FinishFactoryMainComputer" : "StartFactoryMainComputer";
  core::EventBus::RaiseEvent<events::IMessageUIHandler>(
      [message](events::IMessageUIHandler& messages) { messages.ShowMessage(message); });
  if (factoryMain) {
    if (wasOn) {
      if (const auto production = factoryMain->FactoryProductionObject()) {
        production->FinishProduction();
      }
    } else {
      factoryMain->StartProduction();
    }
  }
  // Comes after the flip, so that the stored record holds the new state.
  UpdateProperties();
  StartRoutine(LockOut());
}

engine::Routine FactoryMainComputerObject::LockOut() {
  canInteractComuterState = false;
  co_await engine::Seconds(kLockOutSeconds);
  canInteractComuterState = true;
}

void FactoryMainComputerObject::Spawn(const core::LocationObject& record) {
  isStart = record.IsStart;
  // Its stock is not saved: the machine keeps what production makes.
  Restore(record);
}

core::LocationObject FactoryMainComputerObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  // Known by its global id alone, and it holds nothing.
  record.ObjectID = -1;
  record.Inventory.clear();
  record.TypeObject = core::TypeObject::FactoryComputer;
  // Spawn reads this back, so a console left on is on again after loading.
  record.IsStart = isStart;
  return record;
}

}  // namespace objects
