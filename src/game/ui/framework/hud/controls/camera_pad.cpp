#include <utility>

#include "engine/base/fields.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "game/core/event_bus.h"
#include "game/core/events/player_handlers.h"

namespace ui {

using engine::Ref;

using core::EventBus;
using core::IPlayerControlsHandler;

/// The area in which a drag turns the camera. A tap goes through it, to the world.
class CameraPad : public engine::Component,
                  public engine::DragHandler,
                  public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<CameraPad>& fields) {
    fields.Optional("icon", &CameraPad::icon);
  }

 private:
  static constexpr float kUnitsPerDegree = 5;

  void OnBeginDrag(const engine::PointerEvent& event) override {
    startPoint = event.position;
    SetDragging(true);
  }

  void OnDrag(const engine::PointerEvent& event) override {
    const engine::Vector2 motion = event.position - std::exchange(startPoint, event.position);
    input = engine::Vector2(-motion.y, motion.x) / kUnitsPerDegree;
  }

  void OnEndDrag(const engine::PointerEvent& /*event*/) override {
    SetDragging(false);
    SendInput();
    if (icon) icon->SetActive(false);
  }

  void OnPointerClick(const engine::PointerEvent& event) override {
    engine::PointerRouter::ClickThrough(event);
  }

  void Update() override {
    if (isDrag) SendInput();
  }

  void SetDragging(bool value) {
    isDrag = value;
    input = {};
    EventBus::RaiseEvent(&IPlayerControlsHandler::SetActiveCameraRotation, value);
  }

  void SendInput() {
    const engine::Vector2 turn = std::exchange(input, {});
    EventBus::RaiseEvent<IPlayerControlsHandler>(
        [turn](auto& handler) { handler.ChangeCameraRotation(turn); });
  }

  Ref<engine::Node> icon;  ///< A hint, shown until the first drag has ended.
  engine::Vector2 startPoint;
  engine::Vector2 input;  ///< This frame's pitch and yaw, in degrees.
  bool isDrag = false;
};

ENGINE_REGISTER(CameraPad);

}  // namespace ui
