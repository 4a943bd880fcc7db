#include "engine/widgets/controls/control.h"

#include "engine/base/fields.h"
#include "engine/widgets/appearance.h"

namespace engine {

void Control::Describe(Fields<Control>& fields) {
  fields.Optional("interactable", &Control::interactable);
}

bool Control::Accepts(const PointerEvent& event) const {
  return event.IsPrimary() && interactable && Appearance::Of(GetNode()).isInteractable;
}

void Clickable::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Click();
}

}  // namespace engine
