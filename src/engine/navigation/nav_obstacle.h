#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Carves a hole in the navigation mesh for as long as it is enabled, and takes it along when it
/// moves. The hole is wider than the obstacle by the walker's radius. It stops no collider.
class NavObstacle : public Component {
 public:
  enum class Shape { Capsule, Box };

  static void Describe(Fields<NavObstacle>& fields);

  /// Makes it an upright capsule. All measures are in the node's space.
  void SetCapsule(Vector3 center, float radius, float height);

  /// The ground that it takes: all within `radius` of a rectangle, between two heights.
  struct Footprint {
    Vector3 center;
    Vector3 halfSize;
    float yaw = 0;
    float radius = 0;

    bool operator==(const Footprint&) const = default;
  };
  Footprint GetFootprint() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoved() override;

  Shape shape = Shape::Capsule;
  Vector3 center;
  float radius = 0.5f;  ///< Of a capsule.
  float height = 2;     ///< Of a capsule.
  Vector3 size{1};      ///< Of a box.
};

}  // namespace engine
