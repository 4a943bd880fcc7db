/*
 * Lets a button flip the auto-move flag of InputManager and shows the flag's state as one of two
 * sprites. The flag lives only in InputManager: UpdateView is handed the value read from there,
 * and the view keeps no copy. The event bus calls SetActive to show or hide the button.
 */
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/player/input/input_manager.h"

namespace ui {

using engine::Ref;

using player::InputManager;

/// The button that lets the hoverboard drive itself. It is there only during a ride.
class AutoMoveView : public engine::Component, public events::IAutoMoveHandler {
 public:
  static void Describe(engine::Fields<AutoMoveView>& fields) {
    fields.Required("active", &AutoMoveView::active);
    fields.Required("disactive", &AutoMoveView::disactive);
  }

 private:
  void OnCreate() override {
    core::EventBus::Subscribe(this);
    GetComponent<engine::Button>()->onClick.Add(this, &AutoMoveView::Toggle);
    // Hides the button until an event asks for it, and also draws the first sprite.
    SetActive(false);
  }

  void SetActive(bool value) override {
    GetComponent<engine::FadeGroup>()->SetShown(value);
    // The flag can change without a click here, so the sprite is brought up to date whenever the
    // button is shown or hidden.
    UpdateView(InputManager::AutoMove());
  }

  void Toggle() {
    InputManager::SetAutoMove(!InputManager::AutoMove());
    UpdateView(InputManager::AutoMove());
  }

  void UpdateView(bool isOn) {
    GetComponent<engine::Picture>()->SetSprite(isOn ? active : disactive);
  }

  Ref<engine::Sprite> active;
  Ref<engine::Sprite> disactive;
};

ENGINE_REGISTER(AutoMoveView);

}  // namespace ui
