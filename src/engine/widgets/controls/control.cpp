/*
 * Gates what controls do with the pointer: both the control's own switch and the fade groups above
 * it must allow it. A click passes Accepts, then Press, which code may also call directly and
 * which therefore checks again.
 */
#include "engine/widgets/controls/control.h"

#include "engine/audio/sound.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/appearance.h"
#include "engine/widgets/controls/click_sounds.h"

namespace engine {

void Control::Describe(Fields<Control>& fields) {
  fields.Optional("interactable", &Control::interactable);
}

bool Control::Accepts(const PointerEvent& event) const {
  return event.IsPrimary() && interactable && Appearance::Of(GetNode()).isInteractable;
}

void Clickable::Describe(Fields<Clickable>& fields) {
  fields.Base<Control>();
  fields.Optional("sound", &Clickable::sound);
}

void Clickable::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) Press();
}

bool Clickable::Press() {
  if (!IsInteractable() || !Appearance::Of(GetNode()).isInteractable) return false;
  if (sound) GetSystem<ClickSounds>().Play(sound);
  // Comes after the sound, since a click may close the screen that holds this control.
  Click();
  return true;
}

}  // namespace engine
