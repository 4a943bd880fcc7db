#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <optional>

#include "engine/base/values/math.h"

class dtNavMeshQuery;

namespace engine::detail {

/// A point of the mesh and the polygon that holds it.
struct Place {
  dtPolyRef polygon = 0;
  Vector3 point;
};

/// The polygons are flat, so they cut through hills and hollows. This finds the ground itself
/// below or above `point`, or keeps `point` where there is none.
Vector3 OnGround(Vector3 point);

/// The nearest point of the mesh within `reach` of `position`, as the polygon has it.
std::optional<Place> NearestPlace(const dtNavMeshQuery& query, Vector3 position, float reach);

}  // namespace engine::detail
