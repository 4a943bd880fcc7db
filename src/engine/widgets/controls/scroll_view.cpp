/*
 * Scrolls a content widget by moving it, and reads the offset back from its position rather than
 * storing it. Drags, the wheel and coasting all go through SetOffset, which clamps. LateUpdate
 * then coasts, brings the content within its limits, fits the thumb and reports a changed offset.
 */
#include "engine/widgets/controls/scroll_view.h"

#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 96;
constexpr float kFriction = 4;       ///< A coasting list keeps 1/e of its speed in 1/4 s.
constexpr float kSlowestSpeed = 20;  ///< Units a second.
constexpr float kDragMemory = 0.5f;  ///< The share of a drag's speed that earlier frames make up.

}  // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Required("content", &ScrollView::content);
  fields.Optional("horizontal", &ScrollView::horizontal);
  fields.Optional("thumb", &ScrollView::thumb);
}

float ScrollView::Offset() const {
  const Rect view = WidgetOf(*this).LocalRect();
  const Rect inner = content->LocalRect();
  const Vector2 position = content->GetNode().LocalPosition();
  // The content's position is in its parent's space, so it has to be a direct child of the view.
  // With both tops at 0, raising the content by 50 gives an offset of 50.
  return horizontal ? view.min.x - inner.min.x - position.x : inner.max.y + position.y - view.max.y;
}

void ScrollView::SetOffset(float value) {
  constexpr float kRoundingError = 0.001f;
  const float change = Clamp(value, 0.0f, MaxOffset()) - Offset();
  // LateUpdate calls this each frame, and rounding errors alone should not move the content.
  if (std::abs(change) < kRoundingError) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + Direction() * change);
}

float ScrollView::MaxOffset() const {
  return std::max(0.0f, (content->Size() - WidgetOf(*this).Size())[ScrollAxis()]);
}

void ScrollView::LateUpdate() {
  Coast();
  // Rows that were added in this frame may be what makes room for an offset that code has set.
  if (Offset() > MaxOffset() + 1) GetSystem<Canvases>().UpdateLayout();
  // Not idle: setting the offset to itself clamps it after code has moved the content or its size
  // has changed.
  SetOffset(Offset());
  if (thumb) UpdateThumb();
  // The exchange stores the new offset and yields the last reported one, so several moves in a
  // frame raise one signal.
  if (std::exchange(reportedOffset, Offset()) != Offset()) onValueChanged(Offset());
}

void ScrollView::OnDisable() {
  isDragged = false;
  speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  isDragged = true;
  speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Widget& view = WidgetOf(*this);
  // Converts both ends of the move, so that the canvas's scale is taken into account.
  const Vector2 move = view.ToLocal(event.position) - view.ToLocal(event.position - event.delta);
  const float change = glm::dot(move, Direction());
  SetOffset(Offset() + change);
  // Works with the halving in Coast as a running average. With one event a frame, a steady 600
  // units a second gives 300, 450, 525 and so on towards 600.
  if (DeltaTime() > 0) speed += change / DeltaTime() * (1 - kDragMemory);
}

void ScrollView::OnEndDrag(const PointerEvent&) { isDragged = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  speed = 0;
  SetOffset(Offset() + (event.delta.x - event.delta.y) * kUnitsPerNotch);
}

void ScrollView::Coast() {
  if (isDragged) {
    // Also runs while the pointer rests, so a list held still before release hardly coasts.
    speed *= kDragMemory;
    return;
  }
  if (std::abs(speed) < kSlowestSpeed) return;
  const float target = Offset() + speed * DeltaTime();
  SetOffset(target);
  // Reaching an end stops the list at once. The exponential makes the slowing independent of the
  // frame rate.
  speed *= target < 0 || target > MaxOffset() ? 0 : std::exp(-kFriction * DeltaTime());
}

void ScrollView::UpdateThumb() {
  const float hidden = MaxOffset();
  thumb->GetNode().SetActive(hidden >= 1);
  if (hidden < 1) return;

  const float whole = content->Size()[ScrollAxis()];
  const float before = Offset() / whole;
  // With 1000 units of content, 400 in view and an offset of 150, before is 0.15 and after is
  // 0.45. A vertical thumb then spans 0.45 to 0.85, measured from the bottom.
  const float after = hidden / whole - before;
  const Vector2 min = horizontal ? Vector2(before, 0) : Vector2(0, after);
  const Vector2 max = horizontal ? Vector2(1 - after, 1) : Vector2(1, 1 - before);
  if (min != thumb->AnchorMin() || max != thumb->AnchorMax()) thumb->SetAnchors(min, max);
}

}  // namespace engine
