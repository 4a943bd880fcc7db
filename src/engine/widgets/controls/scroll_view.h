#pragma once

#include "engine/base/objects/signal.h"
#include "engine/widgets/clip_area.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A window on a larger child, which drags and the wheel move. Code may also move the content
/// itself; it is brought back within its limits at the end of the frame.
class ScrollView : public ClipArea, public DragHandler, public WheelHandler {
 public:
  static void Describe(Fields<ScrollView>& fields);

  Ref<Widget> Content() const { return content; }

  /// How far the content is scrolled from its top or left end, in units.
  float Offset() const;
  void SetOffset(float value);  ///< Clamped.
  float MaxOffset() const;

  /// With the new offset, in the frame in which it has changed.
  Signal<float> onValueChanged;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Axis ScrollAxis() const { return horizontal ? kHorizontal : kVertical; }
  /// The way the content moves as the offset grows.
  Vector2 Direction() const { return horizontal ? Vector2(-1, 0) : Vector2(0, 1); }
  void Coast();
  void UpdateThumb();

  Ref<Widget> content;
  bool horizontal = false;  ///< It scrolls along one axis.
  Ref<Widget> thumb;        ///< Spans the part of its parent that the view does of the content.

  bool isDragged = false;
  float speed = 0;  ///< Of the offset, in units a second.
  float reportedOffset = 0;
};

}  // namespace engine
