/*
 * Turns the crafting station and trader UI events into menus on screen. A show event presents the
 * matching menu and passes on the player, the station and both offsets, and a close event
 * dismisses it by type, so no menu reference is held here.
 */
#include "game/events/object_menu_handlers.h"
#include "game/objects/crafting/trader_object.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/world_menus/crafting/craft_menu.h"
#include "game/ui/world_menus/crafting/trader_menu.h"

namespace ui {
namespace {

using engine::Ref;
using engine::Vector3;

class StationHandlers : public MenuHandlers, public events::ICraftUIHandler {
  void ShowCraft(Ref<player::PlayerController> player, Ref<objects::CraftObject> station,
                 Vector3 cameraOffset, Vector3 playerOffset) override {
    Present<CraftMenu>(Controls::OffWithQuests, player, station, cameraOffset, playerOffset);
  }
  void CloseCraft() override { Dismiss<CraftMenu>(); }

  void ShowTrader(Ref<player::PlayerController> player, Ref<objects::TraderObject> trader,
                  Vector3 cameraOffset, Vector3 playerOffset) override {
    Present<TraderMenu>(Controls::OffWithQuests, player, trader, cameraOffset, playerOffset);
  }
  void CloseTrader() override { Dismiss<TraderMenu>(); }
};

// The initialiser does the work: it adds the handlers during static initialisation, so nothing has
// to call in here.
const bool kIsAdded = MenuHandlers::Add<StationHandlers>();

}  // namespace
}  // namespace ui
