#pragma once

#include "engine/widgets/layout/measure.h"

namespace engine {

/// Overrules what a widget measures. A 0 leaves that figure as it is.
class LayoutSize : public Component {
 public:
  static void Describe(Fields<LayoutSize>& fields);

  Vector2 PreferredSize() const { return preferredSize; }
  void SetPreferredSize(Vector2 value);

  /// Whether the parent's layout passes over this widget.
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoresLayout(bool value);

  Extent Apply(Extent measured, Axis axis) const;

 private:
  Vector2 minSize;
  Vector2 preferredSize;
  Vector2 grow;
  bool ignoreLayout = false;
};

/// Whether `node` has a `LayoutSize` that says so.
bool IgnoresLayout(const Node& node);

}  // namespace engine
