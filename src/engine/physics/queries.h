#pragma once

// Questions about the colliders as they stand now, however lately they were moved or made.

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace engine {

/// Which colliders a query looks at: `{.layers = MaskOf(kGroundLayer), .skipTriggers = true}`.
struct QueryFilter {
  LayerMask layers = kDefaultCastLayers;
  bool skipTriggers = false;
  std::function<bool(const Collider&)> accepts;  ///< A further test, if set.
};

struct Hit {
  Ref<Collider> collider;
  Vector3 point;       ///< On the collider's surface.
  Vector3 normal;      ///< From there towards what was cast.
  float distance = 0;  ///< How far the ray, or the sphere's centre, has come.
};

/// The first collider along `ray`. One that the ray starts inside is skipped.
std::optional<Hit> CastRay(const Ray& ray, float maxDistance, const QueryFilter& filter = {});

/// The same for a sphere whose centre moves along `ray`.
std::optional<Hit> CastSphere(const Ray& ray, float radius, float maxDistance,
                              const QueryFilter& filter = {});

/// The colliders that touch a sphere, oldest first.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                         const QueryFilter& filter = {});

}  // namespace engine
