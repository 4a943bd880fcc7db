#include "engine/base/fields/fields.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"

namespace ui {

/// Turns the figure in the character creator by drags to the side.
class RotatePlayerView : public engine::Component, public engine::DragHandler {
  static constexpr float kUnitsPerDegree = 5;

  void OnBeginDrag(const engine::PointerEvent& event) override { startPoint = event.position; }

  void OnDrag(const engine::PointerEvent& event) override {
    const float angle = (startPoint.x - event.position.x) / kUnitsPerDegree;
    startPoint = event.position;
    core::EventBus::RaiseEvent(&events::IPreviewPlayerHandler::SetRotation, angle);
  }

  engine::Vector2 startPoint;  ///< Where the pointer was at the last step.
};

ENGINE_REGISTER(RotatePlayerView);

}  // namespace ui
