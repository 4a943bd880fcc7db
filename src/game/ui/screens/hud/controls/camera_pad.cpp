#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace ui {

using engine::Ref;

using core::EventBus;
using events::IPlayerControlsHandler;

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
  static constexpr double kHintSeconds = 20;
  static constexpr std::string_view kHasDraggedKey = "CameraPad_Completed";

  void Start() override { StartRoutine(OfferHint()); }

  engine::Routine OfferHint() {
    if (!engine::GetPreferences().Has(kHasDraggedKey)) co_await engine::Seconds(kHintSeconds);
    HideHint();
  }

  void HideHint() {
    if (icon) icon->SetActive(false);
  }

  // A drag turns by the whole way from where the finger went down: the stretch that it took to
  // tell a drag from a tap counts as well.
  void OnBeginDrag(const engine::PointerEvent& event) override {
    startPoint = event.pressPosition;
    SetDragging(true);
  }

  void OnDrag(const engine::PointerEvent& event) override {
    const engine::Vector2 motion = event.position - std::exchange(startPoint, event.position);
    input += engine::Vector2(-motion.y, motion.x) / kUnitsPerDegree;
  }

  // A flick may begin and end within one frame: its turn is sent before the drag lets go.
  void OnEndDrag(const engine::PointerEvent& /*event*/) override {
    SendInput();
    SetDragging(false);
    HideHint();
    engine::GetPreferences().SetInt(kHasDraggedKey, 1);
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

  Ref<engine::Node> icon;  ///< A hint, shown for a while to a player who has never dragged.
  engine::Vector2 startPoint;
  engine::Vector2 input;  ///< This frame's pitch and yaw, in degrees.
  bool isDrag = false;
};

ENGINE_REGISTER(CameraPad);

}  // namespace ui
