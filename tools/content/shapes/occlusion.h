#pragma once

#include "engine/models/geometry.h"
#include "tools/content/shapes/ray_caster.h"

namespace content {

/// Darkens the vertex colours of a model in its creases and under its overhangs.
class Occlusion {
 public:
  /// `whole` is all of the model. With `hasFloor` it stands on level ground at height 0.
  Occlusion(const engine::Geometry& whole, bool hasFloor);

  /// `toModel` takes `geometry` to where it lies in the whole. A `strength` of 1 is the usual look.
  void Darken(engine::Geometry& geometry, const engine::Matrix& toModel, float strength) const;

 private:
  struct Sample {
    float shade = 0;   ///< 0 under the open sky, 1 when closed in.
    float weight = 0;  ///< Next to nothing for a place that is buried in another shape.
  };

  Sample Measure(engine::Vector3 point, engine::Vector3 normal) const;

  RayCaster caster;
  float reach;  ///< Things further away cast no shade.
  bool hasFloor;
};

}  // namespace content
