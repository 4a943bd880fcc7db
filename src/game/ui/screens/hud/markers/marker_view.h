#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

namespace ui {

/// A widget that stands over a point of the world, or at the edge of the screen with its arrow
/// towards it. It is anchored in the middle of the screen, and has a `FadeGroup`.
class MarkerView : public engine::Component {
 public:
  static void Describe(engine::Fields<MarkerView>& fields);

  engine::Widget& Rect() const;
  /// Whether the point was within the margin when it was last placed.
  bool OnScreen() const { return onScreen; }
  /// The node that it marks. Empty once that is gone.
  virtual engine::Ref<engine::Node> Marked() const = 0;

  /// A hidden marker stays where it was.
  void SetActiveVisual(bool value);
  /// Aims at the marked node, or at the way into or out of a room that lies between.
  /// `realBorder` is the share of the screen that it keeps clear on each side.
  virtual void UpdatePosition(const engine::Camera& camera, engine::Vector3 playerPosition,
                              float realBorder);
  void UpdateIndicatorPosition(const engine::Camera& camera, engine::Vector3 targetPosition,
                               float realBorder);

 private:
  virtual engine::Vector3 Offset() const = 0;

  engine::Ref<engine::Node> arrow;  ///< Points down when it is not turned.
  bool onScreen = false;
  bool isActive = true;
};

}  // namespace ui
