#pragma once

#include <map>

#include "engine/base/objects/signal.h"
#include "engine/scene/system.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {

/// Turns each frame's touches and mouse input into the calls of pointer_handlers.h.
class PointerRouter : public System {
 public:
  /// The topmost widget that blocks a pointer there, or none.
  static Ref<Node> WidgetAt(Vector2 position);
  /// What a pointer there hits: that widget, or else a solid collider that the main camera sees.
  static Ref<Node> NodeAt(Vector2 position);

  /// Hands a click that a widget has no use for to the collider behind it.
  static void ClickThrough(const PointerEvent& event);

  /// Every press, with the node it hit if any and where it went down, before the handlers hear
  /// of it.
  Signal<Ref<Node>, Vector2> onPress;

 private:
  struct Pointer {
    PointerEvent event;
    Vector2 draggedTo;  ///< Where the last drag event left it.
    Ref<Node> pressed;
    Ref<Node> clickable;
    Ref<Node> draggable;
  };

  void DispatchInput() override;

  void Route(const PointerInput& input);
  void Press(const PointerInput& input);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer, bool isCancelled);

  std::map<int, Pointer> pointers;  ///< Those that are down.
};

}  // namespace engine
