/*
 * Fits the general cost menu to a factory object that is used once its price is met. Init stores
 * the object and draws the menu, and the overrides then answer from that object: its data gives
 * the cost, its global ID identifies it, and handing over uses it. Closing goes through the event
 * bus.
 */
#include "game/ui/world_menus/factory/factory_object_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/factory/interactive_factory_object.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

using engine::Ref;
using engine::Vector3;

ENGINE_REGISTER(FactoryObjectMenu);
const bool kIsAdded = MenuCalls<&events::IFactoryObjectUIHandler::ShowFactoryObject,
                                &events::IFactoryObjectUIHandler::CloseFactoryObject,
                                FactoryObjectMenu, Controls::Off>::Add();

void FactoryObjectMenu::Describe(engine::Fields<FactoryObjectMenu>& fields) {
  fields.Base<CostMenu>();
  fields.Required("close", &FactoryObjectMenu::closeButton);
  // The field is called useButton in the data, but fills the actionButton inherited from the base.
  fields.Required("useButton", &FactoryObjectMenu::actionButton);
}

void FactoryObjectMenu::Init(Ref<player::PlayerController> player,
                             Ref<objects::InteractiveFactoryObject> object, Vector3 cameraOffset,
                             Vector3 playerOffset) {
  // Stored before Show and UpdateView, because Cost and ObjectID dereference it.
  factoryObject = object;
  Show(player, *object->Data(), *object, cameraOffset, playerOffset);
  UpdateView();
}

const core::Resurces& FactoryObjectMenu::Cost() const {
  // Returned by reference, so the list must live on in the object's data.
  return factoryObject->Data()->NeedResurces();
}

void FactoryObjectMenu::HandOver() { factoryObject->Use(); }

const std::string& FactoryObjectMenu::ObjectID() const { return factoryObject->GlobalID(); }

void FactoryObjectMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IFactoryObjectUIHandler::CloseFactoryObject);
}

}  // namespace ui
