/*
 * Shows the fast travel screen for one travel point and turns the camera to that point while it is
 * open. Init stores the point, the player and both camera offsets; Exit uses the stored player and
 * offset to give the camera back, so it relies on Init having run.
 */
#include "game/ui/world_menus/travel/fast_travel_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/travel/fast_travel.h"
#include "game/player/player_controller.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/kit/widgets/copies.h"
#include "game/ui/kit/widgets/location_view.h"
#include "game/ui/world_menus/menu_camera.h"

namespace ui {

using core::EventBus;
using engine::Ref;
using engine::Vector3;

ENGINE_REGISTER(FastTravelMenu);
// The registration happens while this constant is initialised, so no other code has to name the
// menu to make the two events open and close it.
const bool kIsAdded = MenuCalls<&events::IFastTravelUIHandler::ShowFastTravel,
                                &events::IFastTravelUIHandler::CloseFastTravel, FastTravelMenu,
                                Controls::Off, IfOpen::Ignore>::Add();

void FastTravelMenu::Describe(engine::Fields<FastTravelMenu>& fields) {
  fields.Required("close", &FastTravelMenu::close);
  fields.Required("locationViewPrefab", &FastTravelMenu::locationViewPrefab);
}

void FastTravelMenu::OnCreate() {
  SetShown(locationViewPrefab, false);
  close->onClick.Add(this, &FastTravelMenu::Exit);
}

void FastTravelMenu::Init(Ref<objects::FastTravel> point, Ref<player::PlayerController> player,
                          Locations destinations, Vector3 offset, Vector3 playerOffset) {
  fastTravel = point;
  playerController = player;
  locations = std::move(destinations);
  cameraOffset = offset;
  cameraPlayerOffset = playerOffset;
  // The player's position goes along so that the chosen view can look past the player.
  SwingCameraOnto(point->GetNode(), player->GetNode().Position(), cameraOffset);
}

void FastTravelMenu::Exit() {
  EventBus::RaiseEvent(&events::IFastTravelUIHandler::CloseFastTravel);
  // The player is read after the close event has been raised, so closing must leave
  // playerController set.
  EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                       cameraPlayerOffset);
}

}  // namespace ui
