#pragma once

#include <vector>

#include "engine/base/values/math.h"

namespace characters {

/// Ways across the scene's navigation mesh, as points in the world from start to finish.
class AIPath {
 public:
  using Points = std::vector<engine::Vector3>;

  /// The nearest point of the mesh; `position` itself when there is no mesh.
  static engine::Vector3 GetSamplePosition(engine::Vector3 position);

  /// The corners of the way. It always ends at `finishPoint`, even where the mesh does not lead.
  static Points GetPath(engine::Vector3 startPoint, engine::Vector3 finishPoint);

  /// The same with fewer points, further apart.
  static Points GetSmoothPath(engine::Vector3 startPoint, engine::Vector3 finishPoint);

  /// Merges close points and drops slight bends. Only the two ends are left when the last can be
  /// seen from `startPosition`.
  static Points GetPathNormolized(engine::Vector3 startPosition, Points path);
};

}  // namespace characters
