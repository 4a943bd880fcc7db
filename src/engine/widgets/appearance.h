#pragma once

#include <array>
#include <optional>

#include "engine/base/values/rect.h"

namespace engine {

class Node;

/// Corners on the screen: bottom left, bottom right, top right and top left before any turn.
using Corners = std::array<Vector2, 4>;

Rect BoxAround(const Corners& corners);

/// What a node and those above it make of its graphics: canvases, fade groups, clip areas,
/// controls.
struct Appearance {
  static Appearance Of(const Node& node);

  /// Goes one node further down.
  Appearance Within(const Node& child) const;

  /// Where `local`, a rectangle in the space of `node`, is seen. None when it is behind the camera.
  std::optional<Corners> Project(const Node& node, const Rect& local) const;

  float alpha = 1;
  bool blocksPointer = true;
  bool isInteractable = true;
  bool isGreyedOut = false;          ///< Part of a control that cannot be used.
  std::optional<Vector2> pressedAt;  ///< The middle of the held control that it is part of.
  Rect clip;                         ///< On the screen.
  Matrix worldToScreen;              ///< Before the division by w.
};

}  // namespace engine
