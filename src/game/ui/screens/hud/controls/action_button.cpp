#include "engine/base/fields/fields.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"

namespace ui {

using engine::Ref;

/// Held to act on the selected object. It sinks under the finger.
class ActionButton : public engine::Component, public engine::PressHandler {
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kScaleSeconds = 0.1f;

  void OnCreate() override { startSize = GetNode().LocalScale(); }
  void OnPointerDown(const engine::PointerEvent& /*event*/) override { SetPressed(true); }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override { SetPressed(false); }

  void SetPressed(bool isPressed) {
    player::InputManager::SetAction(isPressed);
    StopAllRoutines();
    StartRoutine(ScaleTo(isPressed ? startSize * kPressedScale : startSize));
  }

  engine::Routine ScaleTo(engine::Vector3 target) {
    const engine::Vector3 start = GetNode().LocalScale();
    for (float elapsed = 0; elapsed < kScaleSeconds; elapsed += engine::DeltaTime()) {
      GetNode().SetLocalScale(engine::Lerp(start, target, elapsed / kScaleSeconds));
      co_await engine::NextFrame();
    }
    // A slow frame can be longer than the whole motion.
    GetNode().SetLocalScale(target);
  }

  engine::Vector3 startSize;
};

ENGINE_REGISTER(ActionButton);

/// Shows what the action button would do.
class ActionButtonView : public engine::Component, public events::IActionButtonUIHandler {
 public:
  static void Describe(engine::Fields<ActionButtonView>& fields) {
    fields.Required("image", &ActionButtonView::image);
    fields.Optional("ready", &ActionButtonView::ready);
    fields.Optional("clearing", &ActionButtonView::clearing);
  }

 private:
  void OnCreate() override {
    defoultIcon = image->GetSprite();
    core::EventBus::Subscribe(this);
  }

  void OnChangeIcon(Ref<engine::Sprite> sprite) override {
    image->SetSprite(sprite ? sprite : defoultIcon);
    if (ready) ready->SetShown(sprite != nullptr);
    if (clearing) clearing->SetShown(sprite != nullptr && IsClearing());
  }

  /// Whether the button is to be held down, until the selected thing is cleared away: rubbish, or
  /// what takes strikes of a tool.
  static bool IsClearing() {
    const Ref<player::PlayerController> player = player::PlayerManager::GetPlayerController();
    const auto selected =
        player ? player->SelectedObject().As<objects::InteractiveGameObject>() : nullptr;
    const Ref<core::ObjectData> data = selected ? selected->Data() : nullptr;
    return data && (data->IsClearObject() || data->UseDurability());
  }

  Ref<engine::Picture> image;
  Ref<engine::FadeGroup> ready;     ///< Shown while there is something to act on,
  Ref<engine::FadeGroup> clearing;  ///< and while it is a thing to clear away.
  Ref<engine::Sprite> defoultIcon;
};

ENGINE_REGISTER(ActionButtonView);

}  // namespace ui
