#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace objects {

/// A handle that turns a drag across the screen into steps along one axis of the world.
class ArrowSize : public engine::Component, public engine::DragHandler {
 public:
  static void Describe(engine::Fields<ArrowSize>& fields);

  /// The axis, and 1 for a step along it or -1 for one against it.
  engine::Signal<engine::Vector3, int> Drag;

  engine::Vector3 Direction() const { return arrowDirection; }
  /// -1 while the drag heads down either axis of the world, else 1.
  float Sign() const { return direction.x < 0 || direction.z < 0 ? -1 : 1; }

  void OnBeginDrag(const engine::PointerEvent& event) override { startPosition = event.position; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& /*event*/) override { direction = {}; }

 private:
  engine::Vector3 arrowDirection;
  engine::Vector2 startPosition;  ///< On the screen, at the last step.
  engine::Vector3 direction;      ///< Of the drag, in the world.
};

}  // namespace objects
