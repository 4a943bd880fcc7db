/*
 * Opens a given address on the device when its button is tapped.
 */
#include "game/ui/screens/start/new_version_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/widgets/controls/button.h"

namespace ui {

ENGINE_REGISTER(NewVersionMenu);

void NewVersionMenu::Describe(engine::Fields<NewVersionMenu>& fields) {
  fields.Required("button", &NewVersionMenu::button);
}

void NewVersionMenu::Init(std::string_view url) {
  // The handler owns a copy, as the text behind url may be gone by the tap.
  button->onClick.Add(this, [url = std::string(url)] { engine::GetDevice().OpenAddress(url); });
}

}  // namespace ui
