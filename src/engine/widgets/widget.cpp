/*
 * Turns anchors, pivot, position and size delta into the node's local position and a rectangle
 * around its pivot. The setters first take over a move made on the node itself, then change their
 * field and call `Place`. That writes the node back and, if the rectangle has changed, asks for a
 * layout and goes on to the widgets below. Lengths from layout go to `laidOutSize` and leave
 * `size` as it was asked for.
 */
#include "engine/widgets/widget.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvases.h"

namespace engine {
namespace {

// Stops at the nearest widget of each branch, whose own `Place` decides whether to go deeper.
void PlaceChildren(const Node& node) {
  for (int index = 0; index < node.ChildCount(); ++index) {
    const Node& child = node.Child(index);
    const Ref<Widget> widget = child.Get<Widget>();
    widget ? widget->Place() : PlaceChildren(child);
  }
}

}  // namespace

ENGINE_REGISTER(Widget);

void Widget::Describe(Fields<Widget>& fields) {
  fields.Optional("anchorMin", &Widget::anchorMin);
  fields.Optional("anchorMax", &Widget::anchorMax);
  fields.Optional("pivot", &Widget::pivot);
  fields.Optional("position", &Widget::position);
  fields.Optional("size", &Widget::size);
  fields.Optional("placedAt", &Widget::placedAt);  // Not authored, but a copy needs it.
}

void Widget::SetAnchors(Vector2 min, Vector2 max) {
  // Comes before the change, since a moved node's offset has to be measured from the old anchors.
  AdoptNodePosition();
  anchorMin = min;
  anchorMax = max;
  Place();
}

void Widget::SetPivot(Vector2 value) {
  AdoptNodePosition();
  pivot = value;
  Place();
}

Vector2 Widget::AnchoredPosition() const {
  return WasNodeMoved() ? Vector2(GetNode().LocalPosition()) - AnchorPoint() : position;
}

void Widget::SetAnchoredPosition(Vector2 value) {
  AdoptNodePosition();
  position = value;
  Place();
}

Vector2 Widget::SizeDelta() const {
  return {laidOutSize[kHorizontal].value_or(size.x), laidOutSize[kVertical].value_or(size.y)};
}

void Widget::SetSizeDelta(Vector2 value) {
  // With size 0 and a laid-out 120, setting 0 must go on and clear the 120, so both are compared.
  if (value == size && value == SizeDelta()) return;
  // A figure that has only been read and handed back stays with the layout.
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (laidOutSize[axis] == value[axis]) continue;
    size[axis] = value[axis];
    laidOutSize[axis].reset();
  }
  GetSystem<Canvases>().InvalidateLayout();
  Place();
}

void Widget::SetOffsets(Vector2 min, Vector2 max) {
  SetSizeDelta(max - min);
  // Offsets (10, 10) and (110, 60) with a centred pivot give size (100, 50) and position (60, 35).
  SetAnchoredPosition(min + (max - min) * pivot);
}

Vector2 Widget::Size() const {
  if (anchorMin == anchorMax) return SizeDelta();
  return ParentRect().Size() * (anchorMax - anchorMin) + SizeDelta();
}

Rect Widget::LocalRect() const {
  const Vector2 whole = Size();
  return {-whole * pivot, whole * (1.0f - pivot)};
}

Rect Widget::ScreenRect() const {
  const auto corners = Appearance::Of(GetNode()).Project(GetNode(), LocalRect());
  return corners ? BoxAround(*corners) : Rect{};
}

Vector2 Widget::ToLocal(Vector2 screenPoint) const {
  return GetNode().ToLocal(Vector3(screenPoint, 0));
}

std::optional<float> Widget::FixedSize(Axis axis) const {
  if (size[axis] <= 0) return std::nullopt;
  return size[axis];
}

bool Widget::FitsContent(Axis axis) const {
  // Reads `size`, not `laidOutSize`, so a widget that layout has given a length still counts as
  // fitting its content.
  return size[axis] == 0 && anchorMin[axis] == anchorMax[axis];
}

void Widget::SetLaidOutSize(Axis axis, float length) {
  laidOutSize[axis] = length;
  Place();
}

void Widget::LayOut(Axis axis, float start, float length) {
  AdoptNodePosition();
  const bool isHorizontal = axis == kHorizontal;
  anchorMin[axis] = anchorMax[axis] = isHorizontal ? 0 : 1;
  // Up is positive, so from the top a start of 10, a length of 30 and a pivot of 0.5 give -40 + 15
  // = -25.
  position[axis] = (isHorizontal ? start : -start - length) + length * pivot[axis];
  SetLaidOutSize(axis, length);
}

void Widget::Place() {
  AdoptNodePosition();
  placedAt = AnchorPoint() + position;
  if (WasNodeMoved()) GetNode().SetLocalPosition({placedAt, GetNode().LocalPosition().z});

  const Rect rect = LocalRect();
  // Widgets below depend on this one only through its rectangle, so a mere move ends here.
  if (rect == placedRect) return;
  placedRect = rect;
  GetSystem<Canvases>().InvalidateLayout();
  PlaceChildren(GetNode());
}

Rect Widget::ParentRect() const {
  if (const Ref<Node> parent = GetNode().Parent()) {
    if (const Ref<Widget> above = parent->GetInParents<Widget>()) return above->LocalRect();
  }
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  return canvas && canvas->IsInWorld() ? Rect{} : Rect{{}, ScreenSize()};
}

Vector2 Widget::AnchorPoint() const {
  return ParentRect().PointAt(glm::mix(anchorMin, anchorMax, pivot));
}

bool Widget::WasNodeMoved() const { return Vector2(GetNode().LocalPosition()) != placedAt; }

void Widget::AdoptNodePosition() {
  // Needs the old `placedAt` to tell whether the node was moved, so it must run before the next
  // line overwrites it.
  position = AnchoredPosition();
  placedAt = GetNode().LocalPosition();
}

}  // namespace engine
