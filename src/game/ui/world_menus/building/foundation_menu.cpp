/*
 * Ties the cost menu to a construction site: the cost comes from the site's data, and the action
 * is the site's own OnCanBuild. Init connects the two, and the base class then does the comparing,
 * paying and closing.
 */
#include "game/ui/world_menus/building/foundation_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/building/foundation_object.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/recipes/recource_view.h"

namespace ui {

using engine::Ref;
using engine::Vector3;

ENGINE_REGISTER(FoundationMenu);
const bool kIsAdded = MenuCalls<&events::IFoundationUIHandler::ShowFoundation,
                                &events::IFoundationUIHandler::CloseFoundation, FoundationMenu,
                                Controls::OffWithQuests>::Add();

void FoundationMenu::Describe(engine::Fields<FoundationMenu>& fields) {
  fields.Base<CostMenu>();
  fields.Required("close", &FoundationMenu::closeButton);
  // The base connects this button in OnCreate but does not list it, so the field has to be named
  // here.
  fields.Required("build", &FoundationMenu::actionButton);
}

void FoundationMenu::Init(Ref<player::PlayerController> player, Ref<objects::FoundationObject> site,
                          Vector3 cameraOffset, Vector3 playerOffset) {
  // Has to precede UpdateView, which reaches the cost through the site.
  buildFoundation = site;
  // Rows may still hold the previous site's items, so they are emptied before UpdateView fills as
  // many as this cost needs.
  for (const Ref<RecourceView>& row : recourceViews) row->Clear();
  Show(player, *site, cameraOffset, playerOffset);
  UpdateView();
}

const core::Resurces& FoundationMenu::Cost() const {
  return buildFoundation->Data()->BuildResurces();
}

void FoundationMenu::HandOver() { buildFoundation->OnCanBuild(playerController); }

const std::string& FoundationMenu::ObjectID() const { return buildFoundation->GlobalID(); }

void FoundationMenu::RaiseClose() {
  core::EventBus::RaiseEvent(&events::IFoundationUIHandler::CloseFoundation);
}

}  // namespace ui
