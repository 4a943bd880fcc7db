/*
 * Lines up children along one axis and fits each separately across the other. Both measuring and
 * arranging start from the children's extents: added up with gaps along the line, and the largest
 * taken across it. Along the line, sizes move together between minimum and preferred, and room
 * beyond that goes to those that grow.
 */
#include "engine/widgets/layout/line_layout.h"

#include "engine/base/fields/fields.h"

namespace engine {
namespace {

std::vector<Extent> MeasureAll(const std::vector<Widget*>& items, Axis axis) {
  std::vector<Extent> extents;
  for (const Widget* item : items) extents.push_back(MeasureWidget(*item, axis));
  return extents;
}

Extent EndToEnd(const std::vector<Extent>& extents, float gap) {
  // The count is unsigned, so subtracting 1 from an empty list would wrap around.
  const float gaps = extents.empty() ? 0 : gap * (extents.size() - 1);
  Extent sum{gaps, gaps};
  for (const Extent& each : extents) {
    sum = {sum.min + each.min, sum.preferred + each.preferred, sum.grow + each.grow};
  }
  return sum;
}

Extent SideBySide(const std::vector<Extent>& extents) {
  Extent most;
  for (const Extent& each : extents) {
    most = {std::max(most.min, each.min), std::max(most.preferred, each.preferred)};
  }
  return most;
}

}  // namespace

ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);

void LineLayout::Describe(Fields<LineLayout>& fields) {
  fields.Base<LayoutGroup>();
  fields.Optional("stretch", &LineLayout::stretch);
}

Extent LineLayout::Measure(Axis axis) {
  const std::vector<Extent> extents = MeasureAll(Items(), axis);
  const Extent inner = axis == direction ? EndToEnd(extents, gap) : SideBySide(extents);
  // The children's growth is not passed on, so the line itself does not grow on their account.
  return {inner.min + 2 * padding[axis], inner.preferred + 2 * padding[axis]};
}

void LineLayout::Arrange(Axis axis) { axis == direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const std::vector<Widget*> items = Items();
  const std::vector<Extent> extents = MeasureAll(items, direction);
  const Extent total = EndToEnd(extents, gap);
  const float room = Room(direction);
  // One share serves all items: with a total minimum of 100, a preferred total of 200 and a room
  // of 150, each gets half of its own way from minimum to preferred.
  const float comfort = InverseLerp(total.min, total.preferred, room);
  // Stays 0 when nothing grows, which leaves the spare room to the alignment and avoids dividing
  // by zero below.
  const float spare = total.grow > 0 ? std::max(room - total.preferred, 0.0f) : 0;

  float start = AlignedStart(direction, Lerp(total.min, total.preferred, comfort) + spare);
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Extent& extent = extents[index];
    float length = Lerp(extent.min, extent.preferred, comfort);
    // A spare 60 between items that grow by 1 and 2 is split into 20 and 40.
    if (spare > 0) length += spare * extent.grow / total.grow;
    items[index]->LayOut(direction, start, length);
    start += length + gap;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const float room = Room(axis);
  for (Widget* item : Items()) {
    const Extent extent = MeasureWidget(*item, axis);
    const bool fills = extent.grow > 0 || (stretch && !item->FixedSize(axis));
    // The minimum is applied last and wins over the room: an item that needs 100 in a room of 80
    // keeps 100 and overflows.
    const float length = std::max(extent.min, fills ? room : std::min(extent.preferred, room));
    item->LayOut(axis, AlignedStart(axis, length), length);
  }
}

}  // namespace engine
