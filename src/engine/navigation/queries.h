#pragma once

// Questions about the scene's navigation mesh, with all obstacles carved as they stand now. The
// points given lie on the scenery's colliders. Without a mesh there is no point and no path.

#include <optional>
#include <vector>

#include "engine/base/values/math.h"

namespace engine {

/// The nearest point of the mesh, if there is one within `maxDistance`.
std::optional<Vector3> NearestNavPoint(Vector3 position, float maxDistance);

/// The nearest point where the mesh ends, however far that is.
std::optional<Vector3> NearestNavEdge(Vector3 position);

struct NavPath {
  /// From the start to the finish, both included. Empty when either is not near the mesh.
  std::vector<Vector3> corners;
  /// If not, the corners end as near to the finish as one can get.
  bool isComplete = false;
};

NavPath FindNavPath(Vector3 start, Vector3 finish);

/// How far one gets along the mesh in a straight line from `start` toward `finish`: `finish`
/// itself, on the ground, when nothing is in the way, or else where the mesh stops the line. Empty
/// when `start` is not near the mesh.
std::optional<Vector3> NavStraightReach(Vector3 start, Vector3 finish);

}  // namespace engine
