#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {

class Sound;

/// What buttons, toggles, sliders and inputs share. One that cannot be used is drawn grey.
/// A graphic on or below its node has to block the pointer.
class Control : public Component, public PressHandler {
 public:
  static void Describe(Fields<Control>& fields);

  /// Its own switch. A fade group above it has another.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// Whether it is drawn pushed in.
  virtual bool LooksPressed() const { return false; }

 protected:
  /// Whether it should act on `event`.
  bool Accepts(const PointerEvent& event) const;

 private:
  bool interactable = true;
};

/// A control that is worked by a click, and looks pushed in while it is held.
class Clickable : public Control, public ClickHandler {
 public:
  static void Describe(Fields<Clickable>& fields);

  bool LooksPressed() const override { return isHeld; }

  /// Does what a tap on it does, sound and all, if it can be used. Says whether it could.
  bool Press();

 protected:
  virtual void Click() = 0;

 private:
  void OnDisable() override { isHeld = false; }
  void OnPointerDown(const PointerEvent& event) override { isHeld = Accepts(event); }
  void OnPointerUp(const PointerEvent& /*event*/) override { isHeld = false; }
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Sound> sound;
  bool isHeld = false;
};

}  // namespace engine
