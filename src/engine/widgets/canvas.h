#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// The top of a tree of widgets. They are drawn in scene order, so later siblings lie on top.
class Canvas : public Component {
 public:
  static void Describe(Fields<Canvas>& fields);

  /// Higher ones lie on top. A canvas without one is drawn in its place within the canvas above
  /// it, or at 0 when there is none.
  std::optional<int> SortOrder() const { return sortOrder; }
  void SetSortOrder(int value) { sortOrder = value; }

  /// Whether it stands in the world, seen by the main camera, over the scenery and under all screen
  /// canvases. Its node's scale turns its units into the world's.
  bool IsInWorld() const { return inWorld; }

  /// Whether it is drawn by itself, and not as a part of another.
  bool IsRoot() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<int> sortOrder;
  bool inWorld = false;
};

}  // namespace engine
