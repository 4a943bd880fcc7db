#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

namespace engine::detail {

struct Volume;

/// Where a capsule is, and the height of the point it stands on, if it stands.
struct Stance {
  Vector3 center;
  std::optional<float> groundHeight;
};

/// Works out one move of a capsule mover: out of whatever it is in, then sideways, then up or down.
/// Keeping the last two apart is what lets a hard downward push leave the walk untouched.
class Walker {
 public:
  Walker(const Collider& mover, float stepHeight, float slopeLimit);

  Stance Move(Stance stance, Vector3 offset) const;

 private:
  struct Slide {
    Vector3 center;
    bool isBlocked = false;  ///< It met something too steep to walk up.
  };

  Vector3 Freed(Vector3 center) const;
  Stance Stride(const Stance& from, Vector3 offset) const;
  Slide SlideSideways(Vector3 center, Vector3 offset) const;
  std::optional<Stance> StepUp(const Stance& from, Vector3 offset) const;
  Stance Fall(Vector3 center, float depth) const;

  /// Moves `center` along `offset`, up to just short of the first obstacle.
  std::optional<Impact> Advance(Vector3& center, Vector3 offset) const;
  bool IsFooting(const Impact& impact, Vector3 center) const;
  bool IsWalkable(Vector3 normal) const { return normal.y >= leastUpward; }
  bool IsObstacle(const Volume& volume) const;
  float FeetHeight(Vector3 center) const { return center.y - size.halfSpine - size.radius; }

  const Collider& mover;
  RoundShape size;
  btCapsuleShape capsule;
  float stepHeight;
  float leastUpward;  ///< The height of the steepest walkable normal.
};

}  // namespace engine::detail
