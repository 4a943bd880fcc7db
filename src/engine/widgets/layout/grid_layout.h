#pragma once

#include "engine/widgets/layout/layout_group.h"

namespace engine {

/// Children of one size, in rows from the top left.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayout>& fields);

  /// From one cell to the next.
  Vector2 Pitch() const { return cellSize + gap; }

  Extent Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  int ColumnCount() const;
  float Span(Axis axis, int count) const;
  float BlockLength(Axis axis) const;

  Vector2 cellSize{100};
  int columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine
