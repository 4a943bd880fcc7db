/*
 * Turns build events into menus on screen: a show event presents the build or garden menu with the
 * event's arguments, a close event dismisses it, and a building to move is passed to the build
 * menu already open. The handler keeps no state, so it looks the menu up through the host.
 */
#include "engine/base/log.h"
#include "game/events/object_menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/world_menus/build/build_menu.h"
#include "game/ui/world_menus/garden/garden_menu.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector3;

class BuildHandlers : public MenuHandlers, public events::IBuildUIHandler {
  void ShowBuildMenu(Ref<objects::BuildZone> zone, Vector3 startPosition,
                     Ref<player::PlayerController> player, Vector3 cameraOffsetPlayer,
                     Vector3 cameraOffsetBuild, Vector3 cameraRotationBuild) override {
    // Stops here because BuildMenu::Init dereferences the zone.
    if (!zone) return engine::LogError("ShowBuildMenu Failed");
    Present<BuildMenu>(Controls::OffWithQuests, zone, startPosition, player, cameraOffsetPlayer,
                       cameraOffsetBuild, cameraRotationBuild);
  }

  void MovementObject(Ref<objects::MovementBuildObject> movementBuildObject) override {
    const Ref<BuildMenu> menu = Host().GetActiveMenu<BuildMenu>();
    // With no build menu active, the request is dropped.
    if (menu) menu->MoveBuilding(movementBuildObject);
  }

  void CloseBuildMenu() override { Dismiss<BuildMenu>(); }

  void ShowGardenMenu(Ref<objects::BuildZone> zone, Vector3 startPosition,
                      Ref<player::PlayerController> player, Ref<player::Dron> dron,
                      Vector3 cameraOffsetPlayer, Vector3 cameraOffsetBuild,
                      Vector3 cameraRotationBuild) override {
    if (!zone) return engine::LogError("ShowBuildMenu Failed");
    Present<GardenMenu>(Controls::Off, zone, startPosition, player, dron, cameraOffsetPlayer,
                        cameraOffsetBuild, cameraRotationBuild);
  }

  void CloseGardenMenu() override { Dismiss<GardenMenu>(); }
};

// Nothing here reads the value; its initializer is what registers the handlers, during static
// initialization.
const bool kIsAdded = MenuHandlers::Add<BuildHandlers>();

}  // namespace
}  // namespace ui
