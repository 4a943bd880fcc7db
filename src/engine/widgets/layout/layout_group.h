#pragma once

#include <vector>

#include "engine/widgets/layout/measure.h"

namespace engine {

/// Places the widgets of its node's children. Derive from it for a layout of your own.
class LayoutGroup : public Component, public Measurable {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  /// Where the children gather in spare room: (0, 0) is the bottom left and (1, 1) the top right.
  void SetAlignment(Vector2 value);

  Extent Measure(Axis /*axis*/) override { return {}; }
  /// Called for the horizontal axis and then for the vertical, whenever something has changed.
  virtual void Arrange(Axis axis) = 0;

 protected:
  /// The active children that do not ignore layout.
  std::vector<Widget*> Items() const;

  /// The room inside the padding.
  float Room(Axis axis) const;
  /// Where something of that length starts, from the left or the top, once it is aligned.
  float AlignedStart(Axis axis, float length) const;

  Vector2 padding;  ///< On each side.
  float gap = 0;

 private:
  void OnEnable() override;

  Vector2 alignment{0.5f};
};

}  // namespace engine
