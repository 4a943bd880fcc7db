/*
 * Lets the player pick a number between two limits with a slider or with plus and minus buttons.
 * Both ways change the slider, whose event refreshes the label, and OK passes the value to the
 * callback and closes the panel.
 */
#include "game/ui/screens/messages/select_value_panel.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/events/message_handlers.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(SelectValuePanel);
// Ties the show and close events to this panel while static objects are set up.
const bool kIsAdded = MenuCalls<&events::ISelectValueUIHandler::ShowSelectValue,
                                &events::ISelectValueUIHandler::CloseSelectValuePanel,
                                SelectValuePanel, Controls::Untouched>::Add();

void SelectValuePanel::Describe(engine::Fields<SelectValuePanel>& fields) {
  fields.Required("messageText", &SelectValuePanel::messageText);
  fields.Required("countText", &SelectValuePanel::countText);
  fields.Required("slider", &SelectValuePanel::slider);
  fields.Required("okButton", &SelectValuePanel::okButton);
  fields.Required("plusButton", &SelectValuePanel::plusButton);
  fields.Required("minusButton", &SelectValuePanel::minusButton);
}

void SelectValuePanel::Init(std::string_view key, int min, int max,
                            std::function<void(int)> callback) {
  messageText->SetKey(std::string(key));
  slider->SetRange(static_cast<float>(min), static_cast<float>(max));
  // Called by hand because the listener is added below, and the label would otherwise not show the
  // starting value until the slider moves.
  ValueChanged(slider->GetValue());

  slider->onValueChanged.Add(this, &SelectValuePanel::ValueChanged);
  plusButton->onClick.Add(this, [this] { slider->SetValue(slider->GetValue() + 1); });
  minusButton->onClick.Add(this, [this] { slider->SetValue(slider->GetValue() - 1); });
  okButton->onClick.Add(this, [this, callback = std::move(callback)] {
    // The value is read at the click, so it is the final one, and the callback runs before the
    // panel closes.
    if (callback) callback(engine::ToInt(slider->GetValue()));
    core::EventBus::RaiseEvent(&events::ISelectValueUIHandler::CloseSelectValuePanel);
  });
}

void SelectValuePanel::ValueChanged(float value) {
  countText->SetText(std::to_string(engine::ToInt(value)));
}

}  // namespace ui
