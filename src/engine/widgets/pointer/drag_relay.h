#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"

namespace engine {

/// Drag and drop as signals, for a component that decides at run time whether it wants them.
class DragRelay : public Component, public DragHandler, public DropHandler {
 public:
  Signal<const PointerEvent&> onBeginDrag;
  Signal<const PointerEvent&> onDrag;
  Signal<const PointerEvent&> onEndDrag;
  Signal<const PointerEvent&> onDrop;

 private:
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
  void OnDrop(const PointerEvent& event) override { onDrop(event); }
};

}  // namespace engine
