#pragma once

#include <array>
#include <optional>

#include "engine/base/values/rect.h"
#include "engine/scene/component.h"

namespace engine {

/// Indexes a `Vector2`.
enum Axis { kHorizontal, kVertical };

/// The rectangle of a node on a screen.
///
/// Screen space (see `Screen`) is at least 1080 units high and 1440 wide, with its origin at the
/// bottom left, and on a screen canvas it is also world space: the node's `Position()` is where its
/// pivot is on the screen. Moving, turning or scaling the node does the same to the rectangle.
///
/// The anchors are two corners, as fractions of the parent's rectangle (or the screen's). The size
/// is their span plus the size delta. **Where both are 0 on an axis, the widget fits its content**:
/// a label its text, and a layout its children. Layout is done at the end of each frame.
class Widget : public Component {
 public:
  static void Describe(Fields<Widget>& fields);

  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);

  /// The point that the node stands on, as a fraction of the rectangle.
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value);

  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);

  /// The size beyond the span of the anchors, as layout has left it.
  Vector2 SizeDelta() const;
  void SetSizeDelta(Vector2 value);

  /// From each anchor to the matching corner.
  Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot; }
  Vector2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vector2 min, Vector2 max);

  Vector2 Size() const;
  Rect LocalRect() const;  ///< Around the pivot, before the node's scale.

  /// The box around it on the screen.
  Rect ScreenRect() const;
  /// A point on the screen, relative to the pivot. For screen canvases.
  Vector2 ToLocal(Vector2 screenPoint) const;

  // For layouts

  /// The size that content or code has asked for on an axis; none when it is left to others.
  std::optional<float> FixedSize(Axis axis) const;
  bool FitsContent(Axis axis) const;
  void SetLaidOutSize(Axis axis, float length);
  /// Puts it `start` units from the parent's left or top edge, anchored to that edge.
  void LayOut(Axis axis, float start, float length);
  /// Brings the node, and the widgets below it, in line with the anchors.
  void Place();

 private:
  void OnCreate() override { Place(); }

  Rect ParentRect() const;
  Vector2 AnchorPoint() const;
  bool WasNodeMoved() const;
  void AdoptNodePosition();

  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 position;
  Vector2 size;
  std::array<std::optional<float>, 2> laidOutSize;  ///< Stands in for `size`.
  Vector2 placedAt;  ///< Where `Place` left the node. If it is elsewhere, someone has moved it.
  std::optional<Rect> placedRect;
};

/// The widget on the node of `component`. Throws when there is none.
inline Widget& WidgetOf(const Component& component) { return *component.GetComponent<Widget>(); }

}  // namespace engine
