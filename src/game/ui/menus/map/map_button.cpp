#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/events/menu_handlers.h"

namespace ui {

/// Makes the button on its node open the world map.
class MapButton : public engine::Component {
 private:
  void OnCreate() override {
    GetComponent<engine::Button>()->onClick.Add(
        this, [] { core::EventBus::RaiseEvent(&events::IMapUIHandler::ShowMap); });
  }
};

ENGINE_REGISTER(MapButton);

}  // namespace ui
