/*
 * Keeps a map of the pointers that are down and derives taps, strokes and zoom from it. A press
 * adds an entry, a drag moves it and a release removes it; isDrag is set by the press that starts
 * a gesture and cleared only once the map is empty. Pinches add up between frames until Update
 * turns them into the zoom of one frame.
 */
#include "game/ui/world_menus/garden/movepad_double_click.h"

#include "engine/base/fields/fields.h"

namespace ui {
namespace {

/// Two fingers count, and a third changes nothing. Mouse buttons are negative.
constexpr int kLastCountedPointer = 1;
/// How far the fingers spread, in screen units, for as much zoom as a notch of the wheel.
constexpr float kPinchPerNotch = 60;

bool IsCounted(const engine::PointerEvent& event) { return event.pointerId <= kLastCountedPointer; }

}  // namespace

ENGINE_REGISTER(MovepadDoubleClick);

void MovepadDoubleClick::Describe(engine::Fields<MovepadDoubleClick>& fields) {
  fields.Optional("scrollScale", &MovepadDoubleClick::scrollScale);
}

void MovepadDoubleClick::OnPointerDown(const engine::PointerEvent& event) {
  if (!IsCounted(event)) return;
  clickPoints[event.pointerId] = event.position;
  const bool isOtherButton =
      event.pointerId == engine::kRightMouseButton || event.pointerId == engine::kMiddleMouseButton;
  // The new pointer is already in the map, so a size of 1 means that it is alone.
  if (isOtherButton || clickPoints.size() > 1) {
    isDrag = true;
    return;
  }
  OnPointerClick(event.position);
}

void MovepadDoubleClick::OnDrag(const engine::PointerEvent& event) {
  // Without the lookup, a drag whose press was not recorded would add a pointer that no finger
  // holds.
  if (!IsCounted(event) || !clickPoints.contains(event.pointerId)) return;
  const float before = Span();
  clickPoints[event.pointerId] = event.position;
  // Fingers that go from 100 to 160 units apart add one notch, and closing them subtracts. The old
  // span has to be taken before the position is overwritten.
  if (before > 0) pinchNotches += (Span() - before) / kPinchPerNotch;
  if (!isDrag) OnDragClick(event.position);
}

void MovepadDoubleClick::OnPointerUp(const engine::PointerEvent& event) {
  if (!IsCounted(event)) return;
  clickPoints.erase(event.pointerId);
  if (clickPoints.empty()) isDrag = false;
}

float MovepadDoubleClick::Span() const {
  if (clickPoints.size() != 2) return 0;
  return glm::distance(clickPoints.begin()->second, clickPoints.rbegin()->second);
}

void MovepadDoubleClick::Update() {
  // The exchange empties the sum, so a pinch counts in one frame only.
  scrollDelta = (engine::GetInput().WheelDelta().y + std::exchange(pinchNotches, 0)) * scrollScale;
}

}  // namespace ui
