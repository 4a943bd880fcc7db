/*
 * Puts a building's name, description and icon into a menu, and moves the camera from the player
 * to the building and back. The shorter Show takes the kind from the building and passes on to the
 * longer one, which keeps the player and the offset that Exit later needs. Exit uses the player
 * unchecked, so it must follow a Show. How the menu closes is left to the derived class through
 * RaiseClose.
 */
#include "game/ui/world_menus/building/building_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/objects/grid/build_collider.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/player_controller.h"
#include "game/ui/world_menus/menu_camera.h"

namespace ui {
namespace {

constexpr float kFramedRadius = 2;  ///< Of the largest footprint that fits beside the window.

/// How many times further than usual the camera has to stand back.
float ZoomOutFor(const objects::InteractiveObject& building) {
  // The lower bound keeps small buildings from drawing the camera in. A radius of 1 gives 0.5,
  // which is raised to 1, and a radius of 5 gives 2.5. Without a footprint the factor is 1.
  const engine::Ref<objects::BuildCollider> footprint = building.GetBuildCollider();
  return footprint ? std::max(footprint->Radius() / kFramedRadius, 1.0f) : 1;
}

}  // namespace

void BuildingMenu::Describe(engine::Fields<BuildingMenu>& fields) {
  fields.Required("nameText", &BuildingMenu::nameText);
  fields.Optional("descriptionText", &BuildingMenu::descriptionText);
  fields.Optional("icon", &BuildingMenu::icon);
}

void BuildingMenu::OnCreate() { closeButton->onClick.Add(this, &BuildingMenu::Exit); }

void BuildingMenu::Show(engine::Ref<player::PlayerController> player,
                        objects::InteractiveGameObject& building, engine::Vector3 cameraOffset,
                        engine::Vector3 playerOffset) {
  // The building must have its data by now, as it is dereferenced unchecked.
  Show(player, *building.Data(), building, cameraOffset, playerOffset);
}

void BuildingMenu::Show(engine::Ref<player::PlayerController> player, const core::ObjectData& kind,
                        objects::InteractiveObject& object, engine::Vector3 cameraOffset,
                        engine::Vector3 playerOffset) {
  playerController = player;
  cameraPlayerOffset = playerOffset;
  nameText->SetText(kind.NameBuild());
  if (descriptionText) descriptionText->SetText(kind.DescriptionBuild());
  if (icon) icon->SetSprite(kind.Icon());
  SwingCameraOnto(object.GetNode(), player->GetNode().Position(),
                  cameraOffset * ZoomOutFor(object));
}

void BuildingMenu::Exit() {
  // This is the offset as Show received it, without the zoom factor that was applied for the
  // building.
  core::EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                             cameraPlayerOffset);
  RaiseClose();
}

}  // namespace ui
