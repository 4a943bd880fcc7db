#pragma once

#include <map>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace ui {

/// An invisible surface over the scene that turns touches into taps, strokes and zoom. One finger
/// taps as it lands and strokes as it drags. A second finger, or the right or middle mouse button,
/// starts a gesture that taps and strokes nothing until every finger has lifted; two fingers
/// pinch to zoom, as the wheel does.
class MovepadDoubleClick : public engine::Component,
                           public engine::PressHandler,
                           public engine::DragHandler {
 public:
  static void Describe(engine::Fields<MovepadDoubleClick>& fields);

  engine::Signal<engine::Vector2> OnPointerClick;  ///< Where a finger has landed, on the screen.
  engine::Signal<engine::Vector2> OnDragClick;     ///< Where a dragging finger is now.

  /// This frame's zoom: wheel notches and pinches, times `scrollScale`.
  float ScrollDelta() const { return scrollDelta; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  void Update() override;

  /// The distance between the two fingers, or 0 unless exactly two are down.
  float Span() const;

  float scrollScale = 1;
  bool isDrag = false;                         ///< A gesture lasts.
  std::map<int, engine::Vector2> clickPoints;  ///< The pointers that are down, by id.
  float scrollDelta = 0;
  float pinchNotches = 0;  ///< What the fingers have pinched since the last frame.
};

}  // namespace ui
