#pragma once

// A component hears pointers by implementing some of these interfaces. An event starts at the node
// that was hit and goes up to the nearest one with an enabled handler of its kind.

#include "engine/platform/window/input.h"
#include "engine/scene/node.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;  ///< Fingers count from 0, and mouse buttons are negative.
  Vector2 position;   ///< In screen units.
  Vector2 pressPosition;
  Vector2 delta;      ///< The motion since the last drag event, or the turn of the wheel.
  Ref<Node> dragged;  ///< The node that has the drag, if there is one.

  /// Whether it is a finger or the left button, which are what controls answer to.
  bool IsPrimary() const { return pointerId >= kLeftMouseButton; }
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the pointer is by then. It comes early if another node takes the drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  /// Pressed and released here, with no drag between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  /// At most once a frame for each pointer, wherever it goes.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  /// A drag has ended over this node. Its source hears `OnEndDrag` afterwards.
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace engine
