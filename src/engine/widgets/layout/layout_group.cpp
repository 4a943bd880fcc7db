/*
 * Supplies what layouts share: which children take part, the room within the padding and where
 * aligned content starts. Changing the alignment or enabling a group invalidates the layout.
 */
#include "engine/widgets/layout/layout_group.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/layout/layout_size.h"

namespace engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Optional("padding", &LayoutGroup::padding);
  fields.Optional("gap", &LayoutGroup::gap);
  fields.Optional("alignment", &LayoutGroup::alignment);
}

void LayoutGroup::SetAlignment(Vector2 value) {
  alignment = value;
  GetSystem<Canvases>().InvalidateLayout();
}

std::vector<Widget*> LayoutGroup::Items() const {
  std::vector<Widget*> items;
  for (int index = 0; index < GetNode().ChildCount(); ++index) {
    const Node& child = GetNode().Child(index);
    // Asks for the child's own switch, so the result does not depend on whether a parent is
    // active.
    if (!child.IsActiveSelf() || IgnoresLayout(child)) continue;
    if (Widget* widget = child.Get<Widget>().Get()) items.push_back(widget);
  }
  return items;
}

float LayoutGroup::Room(Axis axis) const {
  return WidgetOf(*this).Size()[axis] - 2 * padding[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // Vertical starts count from the top but `alignment.y` from the bottom, hence the reversal. With
  // a room of 200, a length of 50 and an alignment of 0.5, 75 lies before it. Content longer than
  // the room gives a negative offset and sticks out.
  const float shareBefore = axis == kHorizontal ? alignment.x : 1 - alignment.y;
  return padding[axis] + (Room(axis) - length) * shareBefore;
}

void LayoutGroup::OnEnable() { GetSystem<Canvases>().InvalidateLayout(); }

}  // namespace engine
