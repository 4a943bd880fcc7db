/*
 * Settles sizes from the top of a node tree down, in one whole pass for widths and then one for
 * heights. At each node the widget's own size comes first, then an enabled group arranges along
 * the same axis, and then the active children follow. Content is measured on demand, for a widget
 * that fits it.
 */
#include "engine/widgets/layout/measure.h"

#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/layout_size.h"

namespace engine {
namespace {

Extent MeasureContent(const Widget& widget, Axis axis) {
  if (const std::optional<float> fixed = widget.FixedSize(axis)) return {*fixed, *fixed};
  const Ref<Measurable> content = widget.GetComponent<Measurable>();
  return content ? content->Measure(axis) : Extent{};
}

void LayOutAxis(Node& node, Axis axis, bool isInGroup) {
  if (const Ref<Widget> widget = node.Get<Widget>()) {
    // A child that ignores layout is sized here even inside a group; for the others `FitsContent`
    // has no say there.
    const bool isSizedByGroup = isInGroup && !IgnoresLayout(node);
    if (!isSizedByGroup && widget->FitsContent(axis)) {
      widget->SetLaidOutSize(axis, MeasureWidget(*widget, axis).preferred);
    } else {
      widget->Place();
    }
  }
  const Ref<LayoutGroup> group = node.Get<LayoutGroup>();
  const bool arranges = group && group->IsEnabled();
  if (arranges) group->Arrange(axis);
  for (int index = 0; index < node.ChildCount(); ++index) {
    if (node.Child(index).IsActiveSelf()) LayOutAxis(node.Child(index), axis, arranges);
  }
}

}  // namespace

Extent MeasureWidget(const Widget& widget, Axis axis) {
  const Extent measured = MeasureContent(widget, axis);
  const Ref<LayoutSize> overruled = widget.GetComponent<LayoutSize>();
  return overruled ? overruled->Apply(measured, axis) : measured;
}

void LayOutTree(Node& node) {
  LayOutAxis(node, kHorizontal, false);
  LayOutAxis(node, kVertical, false);
}

}  // namespace engine
