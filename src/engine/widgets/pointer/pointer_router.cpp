/*
 * Finds what lies under each pointer and sends it press, click, drag, drop and wheel calls. Input
 * events are handled in order, and a move only stores the new position; `Drag` then runs once for
 * each pointer still down, or earlier from `Release`. The nodes for press, click and drag are
 * chosen at the press and kept in `pointers`. Their handlers are looked up at every send, so one
 * that has been disabled since hears nothing.
 */
#include "engine/widgets/pointer/pointer_router.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

/// How far a pointer moves before it drags, in screen units. A tapping finger wobbles less.
constexpr float kDragThreshold = 10;

// Holds for a convex outline in either winding, so a mirrored one works too. With corners (0, 0),
// (4, 0), (4, 4) and (0, 4), the point (1, 1) is left of all the edges, while (5, 1) is right of
// one and left of others. An outline without area encloses nothing.
bool Encloses(const Corners& corners, Vector2 point) {
  bool isLeftOfAny = false;
  bool isRightOfAny = false;
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Vector2 edge = corners[(index + 1) % corners.size()] - corners[index];
    const Vector2 offset = point - corners[index];
    const float side = edge.x * offset.y - edge.y * offset.x;
    isLeftOfAny |= side > 0;
    isRightOfAny |= side < 0;
  }
  return isLeftOfAny != isRightOfAny;
}

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<Node> node) {
  std::vector<Ref<Handler>> handlers = node ? node->GetAll<Handler>() : std::vector<Ref<Handler>>();
  std::erase_if(handlers, [](Ref<Handler> handler) {
    return !handler.template As<Component>()->IsActiveAndEnabled();
  });
  return handlers;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

/// A handler that throws is logged, as a hook is, and the other events still arrive.
template <class Handler>
void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler> handler : HandlersOn<Handler>(node)) {
    try {
      // An earlier handler may have destroyed this one, so the reference is checked just before
      // the call.
      if (handler) (handler.Get()->*method)(event);
    } catch (const std::exception& error) {
      LogError("{}: {}", node ? node->Path() : "a destroyed widget", error.what());
    }
  }
}

Ref<Node> ColliderAt(Vector2 position) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const QueryFilter seen{.layers = camera->CullingMask() & kDefaultCastLayers,
                         .skipTriggers = true};
  const std::optional<Hit> hit =
      CastRay(camera->ScreenPointToRay(position), camera->FarClip(), seen);
  return hit ? &hit->collider->GetNode() : nullptr;
}

}  // namespace

Ref<Node> PointerRouter::WidgetAt(Vector2 position) {
  Ref<Node> topmost;
  GetSystem<Canvases>().VisitGraphics([&](Graphic& graphic, const Appearance& appearance) {
    if (!graphic.BlocksPointer() || !appearance.blocksPointer) return;
    if (!appearance.clip.Contains(position)) return;
    const auto corners = appearance.Project(graphic.GetNode(), WidgetOf(graphic).LocalRect());
    // Each match replaces the last, so this relies on graphics being visited from back to front.
    if (corners && Encloses(*corners, position)) topmost = &graphic.GetNode();
  });
  return topmost;
}

Ref<Node> PointerRouter::NodeAt(Vector2 position) {
  const Ref<Node> widget = WidgetAt(position);
  return widget ? widget : ColliderAt(position);
}

void PointerRouter::ClickThrough(const PointerEvent& event) {
  const Ref<Node> hit = ColliderAt(event.position);
  Send(NearestWith<PressHandler>(hit), &PressHandler::OnPointerDown, event);
  Send(NearestWith<PressHandler>(hit), &PressHandler::OnPointerUp, event);
  Send(NearestWith<ClickHandler>(hit), &ClickHandler::OnPointerClick, event);
}

void PointerRouter::DispatchInput() {
  for (const InputEvent& input : GetInput().Events()) {
    if (const auto* pointer = std::get_if<PointerInput>(&input)) Route(*pointer);
    if (const auto* wheel = std::get_if<WheelInput>(&input)) {
      Send(NearestWith<WheelHandler>(NodeAt(wheel->position)), &WheelHandler::OnWheel,
           {.position = wheel->position, .delta = wheel->delta});
    }
  }
  for (auto& [id, pointer] : pointers) Drag(pointer);
}

void PointerRouter::Route(const PointerInput& input) {
  using Phase = PointerInput::Phase;
  if (input.phase == Phase::Down) return Press(input);
  const auto found = pointers.find(input.id);
  if (found == pointers.end()) return;

  found->second.event.position = input.position;
  if (input.phase == Phase::Move) return;
  Release(found->second, input.phase == Phase::Cancel);
  pointers.erase(found);
}

void PointerRouter::Press(const PointerInput& input) {
  const Ref<Node> hit = NodeAt(input.position);
  // Listeners run before the handlers are looked up, so what they enable or disable counts for
  // this press.
  onPress(hit, input.position);
  const Pointer& pointer = pointers[input.id] = {
      .event = {.pointerId = input.id, .position = input.position, .pressPosition = input.position},
      .draggedTo = input.position,
      .pressed = NearestWith<PressHandler>(hit),
      .clickable = NearestWith<ClickHandler>(hit),
      .draggable = NearestWith<DragHandler>(hit),
  };
  Send(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.draggable || event.position == pointer.draggedTo) return;
  // Pressed at x = 100, a move to 106 sends nothing; one to 112 begins the drag with a delta of
  // 12, since `draggedTo` still stood at 100.
  if (!event.dragged && glm::distance(event.position, event.pressPosition) < kDragThreshold) return;

  event.delta = event.position - std::exchange(pointer.draggedTo, event.position);
  if (!event.dragged) {
    event.dragged = pointer.draggable;
    pointer.clickable = {};
    // A button in a scrolling list is let go when the list takes the drag, and clearing `pressed`
    // keeps `Release` from sending a second up. A node that handles both keeps its press until
    // `Release`.
    if (pointer.pressed != pointer.draggable) {
      Send(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(event.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer, bool isCancelled) {
  // The last motion must arrive before the drop, and a press, a swipe and a release within one
  // frame still make a drag.
  if (!isCancelled) Drag(pointer);
  const PointerEvent& event = pointer.event;
  // A cancelled pointer hits nothing, so click and drop fall away, while the up and the end of a
  // drag still arrive.
  const Ref<Node> hit = isCancelled ? nullptr : NodeAt(event.position);
  // Decided before `OnPointerUp`, whose handler may move or hide the node. With null on both sides
  // it is true, but a send to no node does nothing.
  const bool isClick = NearestWith<ClickHandler>(hit) == pointer.clickable;

  Send(pointer.pressed, &PressHandler::OnPointerUp, event);
  if (isClick) Send(pointer.clickable, &ClickHandler::OnPointerClick, event);
  if (!event.dragged) return;
  Send(NearestWith<DropHandler>(hit), &DropHandler::OnDrop, event);
  Send(event.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace engine
