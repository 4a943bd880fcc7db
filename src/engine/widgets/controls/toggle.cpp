/*
 * Flips a state, shows the view that belongs to it and, under a ToggleGroup, keeps the siblings
 * exclusive. Code can still switch the chosen one off and leave none on.
 */
#include "engine/widgets/controls/toggle.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(ToggleGroup);
ENGINE_REGISTER(Toggle);

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Base<Clickable>();
  fields.Optional("isOn", &Toggle::isOn);
  fields.Optional("onView", &Toggle::onView);
  fields.Optional("offView", &Toggle::offView);
  fields.Optional("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool value) {
  if (value == isOn) return;
  isOn = value;
  UpdateView();
  // The others switch off and signal before this one signals. They get false, so they do not call
  // back into the group.
  if (value && IsInGroup()) SwitchOthersOff();
  onValueChanged(value);
}

// In a group a click always asks for on, which does nothing if it is on already.
void Toggle::Click() { SetOn(!isOn || IsInGroup()); }

bool Toggle::IsInGroup() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent && parent->Get<ToggleGroup>();
}

void Toggle::SwitchOthersOff() {
  for (const Ref<Node> sibling : GetNode().Parent()->Children()) {
    const Ref<Toggle> other = sibling ? sibling->Get<Toggle>() : nullptr;
    if (other && other.Get() != this) other->SetOn(false);
  }
}

void Toggle::UpdateView() {
  if (onView) onView->SetActive(isOn);
  if (offView) offView->SetActive(!isOn);
}

}  // namespace engine
