#include "engine/base/log.h"
#include "game/events/object_menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/world_menus/build/build_menu.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector3;

class BuildHandlers : public MenuHandlers, public events::IBuildUIHandler {
  void ShowBuildMenu(Ref<objects::BuildZone> zone, Vector3 startPosition,
                     Ref<player::PlayerController> player, Vector3 cameraOffsetPlayer,
                     Vector3 cameraOffsetBuild, Vector3 cameraRotationBuild) override {
    if (!zone) return engine::LogError("ShowBuildMenu Failed");
    Present<BuildMenu>(Controls::OffWithQuests, zone, startPosition, player, cameraOffsetPlayer,
                       cameraOffsetBuild, cameraRotationBuild);
  }

  void MovementObject(Ref<objects::MovementBuildObject> movementBuildObject) override {
    const Ref<BuildMenu> menu = Host().GetActiveMenu<BuildMenu>();
    if (menu) menu->MoveBuilding(movementBuildObject);
  }

  void CloseBuildMenu() override { Dismiss<BuildMenu>(); }

  /// Not built yet: the menu of a garden zone.
  void ShowGardenMenu(Ref<objects::BuildZone>, Vector3, Ref<player::PlayerController>,
                      Ref<player::Dron>, Vector3, Vector3, Vector3) override {}
  void CloseGardenMenu() override {}
};

const bool kIsAdded = MenuHandlers::Add<BuildHandlers>();

}  // namespace
}  // namespace ui
