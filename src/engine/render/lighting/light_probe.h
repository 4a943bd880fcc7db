#pragma once

#include <array>

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine {

/// The light that reaches one point from all sides, as second-order spherical harmonics.
struct LightProbe {
  /// Light from above, from the horizon and from below.
  static LightProbe FromAmbient(Color sky, Color equator, Color ground);

  void Clear() { coefficients = {}; }
  /// `direction` points at the light. A zero one lights all sides alike.
  void AddDirectionalLight(Vector3 direction, Color color, float intensity);
  void Add(const LightProbe& other, float weight);

  /// The linear light on a surface that faces that way.
  Vector3 Evaluate(Vector3 normal) const;

  /// Linear light, as the factors of 1, y, z, x, xy, yz, 3yy - 1, xz and xx - zz of a normal.
  std::array<Vector3, 9> coefficients;
};

}  // namespace engine
