/*
 * Wraps the map picture in a menu and ties it to the ShowMap and CloseMap events. The close button
 * does not dismiss the menu itself: it raises CloseMap, the same event that is registered below as
 * the menu's close call.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/events/menu_handlers.h"
#include "game/ui/host/menu_handlers.h"
#include "game/ui/menus/map/map_view.h"

namespace ui {

/// The screen around the world map.
class MapMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<MapMenu>& fields) {
    fields.Required("mapView", &MapMenu::mapView);
    fields.Required("close", &MapMenu::close);
  }

 private:
  void OnCreate() override {
    close->onClick.Add(this, [] { core::EventBus::RaiseEvent(&events::IMapUIHandler::CloseMap); });
  }

  engine::Ref<MapView> mapView;
  engine::Ref<engine::Button> close;
};

ENGINE_REGISTER(MapMenu);
const bool kIsAdded = MenuCalls<&events::IMapUIHandler::ShowMap, &events::IMapUIHandler::CloseMap,
                                MapMenu, Controls::Off>::Add();

}  // namespace ui
