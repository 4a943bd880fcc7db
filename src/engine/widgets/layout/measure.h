#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// The room that a widget wants along one axis.
struct Extent {
  float min = 0;
  float preferred = 0;
  float grow = 0;  ///< Its share of the room that is left over.
};

/// A component whose content has a size. Widths are settled first, so a height may depend on one.
class Measurable {
 public:
  virtual ~Measurable() = default;
  virtual Extent Measure(Axis axis) = 0;
};

/// What the widget's `LayoutSize` says, or else its own fixed size, or else its content.
Extent MeasureWidget(const Widget& widget, Axis axis);

/// Sizes and places the active widgets on and below `node`.
void LayOutTree(Node& node);

}  // namespace engine
