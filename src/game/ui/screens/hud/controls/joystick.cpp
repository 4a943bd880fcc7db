#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/widget.h"
#include "game/player/input/input_manager.h"

namespace ui {

using engine::Ref;

/// The touch stick. Its pad jumps under the finger, and the direction is measured from there.
class Joystick : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<Joystick>& fields) {
    fields.Required("joystick", &Joystick::joystick);
    fields.Required("pad", &Joystick::pad);
    fields.Optional("movementRange", &Joystick::movementRange);
    fields.Optional("isAllVisibleJoystick", &Joystick::isAllVisibleJoystick);
    fields.Action("SetAllVisibleJoystick", &Joystick::SetAllVisibleJoystick);
  }

  /// When switched off, the stick stays until it is next released.
  void SetAllVisibleJoystick(bool value) {
    isAllVisibleJoystick = value;
    if (value && canvasGroup) canvasGroup->SetAlpha(1);
  }

 private:
  void OnCreate() override { canvasGroup = GetComponent<engine::FadeGroup>(); }

  void Start() override {
    m_StartPosJoystick = joystick->AnchoredPosition();
    m_StartPosPad = pad->AnchoredPosition();
    ShowTouch(false);
  }

  void OnPointerDown(const engine::PointerEvent& event) override {
    m_PointerDownPos = engine::WidgetOf(*this).ToLocal(event.position);
    pad->GetNode().SetPosition({event.position, 0});
    isHeld = true;
    ShowTouch(true);
  }

  void OnDrag(const engine::PointerEvent& event) override {
    const engine::Vector2 pull = engine::WidgetOf(*this).ToLocal(event.position) - m_PointerDownPos;
    Tilt(engine::Normalized(pull) * std::min(glm::length(pull), movementRange));
  }

  void OnPointerUp(const engine::PointerEvent& /*event*/) override { Release(); }

  /// A stick that goes away under the thumb would never hear it lift.
  void OnDisable() override {
    if (isHeld && player::InputManager::Instance()) Release();
  }

  void Release() {
    isHeld = false;
    pad->SetAnchoredPosition(m_StartPosPad);
    ShowTouch(false);
    Tilt({});
  }

  void Tilt(engine::Vector2 offset) {
    joystick->SetAnchoredPosition(m_StartPosJoystick + offset);
    player::InputManager::SetJoysticMovement(offset / movementRange);
  }

  void ShowTouch(bool isTouched) {
    if (!isAllVisibleJoystick && canvasGroup) canvasGroup->SetAlpha(isTouched ? 1 : 0);
  }

  Ref<engine::Widget> joystick;  ///< The knob.
  Ref<engine::Widget> pad;
  float movementRange = 50;  ///< How far the knob goes, which is also full speed.
  Ref<engine::FadeGroup> canvasGroup;
  bool isAllVisibleJoystick = false;  ///< Otherwise it shows only while it is touched.
  bool isHeld = false;
  engine::Vector2 m_StartPosJoystick;
  engine::Vector2 m_StartPosPad;
  engine::Vector2 m_PointerDownPos;
};

ENGINE_REGISTER(Joystick);

}  // namespace ui
