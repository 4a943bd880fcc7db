/*
 * Turns clicks into crouch events and draws the state that such events report. The view subscribes
 * to the same handler it raises, so Toggle changes neither isCrouch nor the sprite itself: its
 * event comes back through OnCrouch, as do those raised elsewhere. Standing up by a click starts a
 * cool-down that Update counts down, and during it Toggle ignores clicks.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace ui {

using engine::Ref;

/// The crouch toggle. After standing up it has to recover before it works again.
class CrouchButtonView : public engine::Component, public events::ICrouchHandler {
 public:
  static void Describe(engine::Fields<CrouchButtonView>& fields) {
    fields.Required("walkSprite", &CrouchButtonView::walkSprite);
    fields.Required("crouchSprite", &CrouchButtonView::crouchSprite);
    fields.Required("image", &CrouchButtonView::image);
    fields.Optional("fillCooldawn", &CrouchButtonView::fillCooldawn);
    fields.Optional("timeCooldawn", &CrouchButtonView::timeCooldawn);
    fields.Required("button", &CrouchButtonView::button);
    fields.Required("canvasGroup", &CrouchButtonView::canvasGroup);
  }

 private:
  void OnCreate() override {
    button->onClick.Add(this, &CrouchButtonView::Toggle);
    core::EventBus::Subscribe(this);
    OnShowCrouch();
  }

  void Update() override {
    if (time == 0) return;
    // The clamp makes the countdown end on exactly 0, which the tests here and in Toggle compare
    // with. With 3 seconds in all and 1.5 left the fill is 0.5, and the last step sets it to 1. A
    // cool-down of 0 seconds never gets as far as the division.
    time = engine::Clamp(time - engine::DeltaTime(), 0.0f, timeCooldawn);
    if (fillCooldawn) fillCooldawn->SetFillAmount(1 - time / timeCooldawn);
  }

  void OnShowCrouch() override {
    OnCrouch(false);
    canvasGroup->SetShown(true);
  }

  void OnCrouch(bool value) override {
    isCrouch = value;
    image->SetSprite(value ? crouchSprite : walkSprite);
  }

  /// The player stands up on leaving a crouch zone. The button stays.
  void OnHideCrouch() override { OnCrouch(false); }

  void Toggle() {
    if (time != 0) return;
    // Kept in a local, because the event also reaches OnCrouch, which overwrites isCrouch.
    const bool crouches = !isCrouch;
    core::EventBus::RaiseEvent(&ICrouchHandler::OnCrouch, crouches);
    if (!crouches) time = timeCooldawn;
  }

  Ref<engine::Sprite> walkSprite;
  Ref<engine::Sprite> crouchSprite;
  Ref<engine::Picture> image;
  Ref<engine::Picture> fillCooldawn;
  float timeCooldawn = 3;  ///< Seconds.
  Ref<engine::Button> button;
  Ref<engine::FadeGroup> canvasGroup;
  float time = 0;  ///< Seconds of the cool-down that are left.
  bool isCrouch = false;
};

ENGINE_REGISTER(CrouchButtonView);

}  // namespace ui
