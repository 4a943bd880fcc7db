#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"

namespace ui {

/// Makes the button on its node open the settings.
class SettingButton : public engine::Component {
  void OnCreate() override {
    GetComponent<engine::Button>()->onClick.Add(
        this, [] { core::EventBus::RaiseEvent(&core::ISettingUIHandler::ShowSetting); });
  }
};

ENGINE_REGISTER(SettingButton);

}  // namespace ui
