/*
 * Lays children out in equal cells, filling each row before the next. The column count is fixed or
 * follows from the width, so the horizontal pass must settle the width before the vertical one
 * counts rows.
 */
#include "engine/widgets/layout/grid_layout.h"

#include "engine/base/fields/fields.h"

namespace engine {

ENGINE_REGISTER(GridLayout);

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Base<LayoutGroup>();
  fields.Optional("cellSize", &GridLayout::cellSize);
  fields.Optional("columns", &GridLayout::columns);
}

Extent GridLayout::Measure(Axis axis) {
  // A grid that fits its columns to its width asks for one cell only, as its present column count
  // depends on the width being decided.
  const bool adapts = axis == kHorizontal && columns <= 0;
  const float length = (adapts ? cellSize.x : BlockLength(axis)) + 2 * padding[axis];
  return {length, length};
}

void GridLayout::Arrange(Axis axis) {
  const int columnCount = ColumnCount();
  const float start = AlignedStart(axis, BlockLength(axis));
  int index = 0;
  for (Widget* item : Items()) {
    // With 3 columns, item 7 goes to column 1 of row 2, counting from 0.
    const int place = axis == kHorizontal ? index % columnCount : index / columnCount;
    item->LayOut(axis, start + place * (cellSize[axis] + gap), cellSize[axis]);
    ++index;
  }
}

int GridLayout::ColumnCount() const {
  constexpr float kSlack = 0.01f;  // A grid that fits exactly must not lose a column to rounding.
  if (columns > 0) return columns;
  // A room of 320 with cells of 100 and gaps of 10 gives 330 / 110, so 3 columns. The extra gap
  // makes up for the last column having none after it.
  return std::max(1, FloorToInt((Room(kHorizontal) + gap + kSlack) / (cellSize.x + gap)));
}

float GridLayout::Span(Axis axis, int count) const {
  return count > 0 ? count * (cellSize[axis] + gap) - gap : 0;
}

float GridLayout::BlockLength(Axis axis) const {
  const int columnCount = ColumnCount();
  if (axis == kHorizontal) return Span(axis, columnCount);
  // Seven items in 3 columns take 3 rows; the 1.0 avoids integer division, which would lose the
  // last one.
  return Span(axis, CeilToInt(1.0 * Items().size() / columnCount));
}

}  // namespace engine
