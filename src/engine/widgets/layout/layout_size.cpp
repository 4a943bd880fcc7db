/*
 * Lets a node override its measured extent or drop out of its parent's layout. The setters
 * invalidate the layout so that a change takes effect.
 */
#include "engine/widgets/layout/layout_size.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/canvases.h"

namespace engine {

ENGINE_REGISTER(LayoutSize);

void LayoutSize::Describe(Fields<LayoutSize>& fields) {
  fields.Optional("minSize", &LayoutSize::minSize);
  fields.Optional("preferredSize", &LayoutSize::preferredSize);
  fields.Optional("grow", &LayoutSize::grow);
  fields.Optional("ignoreLayout", &LayoutSize::ignoreLayout);
}

void LayoutSize::SetPreferredSize(Vector2 value) {
  preferredSize = value;
  GetSystem<Canvases>().InvalidateLayout();
}

void LayoutSize::SetIgnoresLayout(bool value) {
  ignoreLayout = value;
  GetSystem<Canvases>().InvalidateLayout();
}

Extent LayoutSize::Apply(Extent measured, Axis axis) const {
  Extent result = measured;
  if (preferredSize[axis] > 0) result.preferred = preferredSize[axis];
  // Without a minimum of its own, the measured one gives way to a smaller preferred size: 80 to
  // 120 with a preferred size of 50 becomes 50 to 50. A `minSize` of 60 would raise both to 60.
  result.min = minSize[axis] > 0 ? minSize[axis] : std::min(result.min, result.preferred);
  result.preferred = std::max(result.preferred, result.min);
  // Replaces the measured growth even when it is 0.
  result.grow = grow[axis];
  return result;
}

bool IgnoresLayout(const Node& node) {
  const Ref<LayoutSize> size = node.Get<LayoutSize>();
  return size && size->IgnoresLayout();
}

}  // namespace engine
