#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace engine {

/// Children one after another. Short of room, they give way down to their minimum sizes.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Fields<LineLayout>& fields);

  Extent Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  explicit LineLayout(Axis direction) : direction(direction) {}

 private:
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis direction;
  bool stretch = false;  ///< Whether children without a fixed size fill the line's breadth.
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(kHorizontal) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace engine
