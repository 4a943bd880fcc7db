#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "engine/render/lighting/light_probe.h"
#include "engine/render/materials/shader_properties.h"
#include "engine/render/roster.h"

namespace engine {

class Material;
class Texture;

/// A scene's sky, ambient light, fog and baked light. The one enabled last holds.
class Environment : public Rostered<Environment> {
 public:
  static void Describe(Fields<Environment>& fields);

  /// The one that holds. A scene without any is given one, with the values below.
  static Environment& Current();

  /// The light of the probes around `position`, the nearer ones counting for more.
  LightProbe ProbeAt(Vector3 position) const;

  Ref<Material> sky;

  Color ambientSky{0.64f, 0.73f, 0.93f};
  Color ambientEquator{0.72f, 0.72f, 0.78f};
  Color ambientGround{0.62f, 0.58f, 0.48f};

  Color fogColor{0.87f, 0.95f, 0.98f};
  float fogStart = 20;  ///< The distance from the camera at which the haze begins,
  float fogEnd = 220;   ///< and at which it hides everything.

  /// How far round the camera's pivot the sun casts shadows. Less makes them sharper.
  float shadowDistance = 45;

  /// Baked light, which adds to the ambient: see `LightSet`.
  std::vector<Ref<Texture>> lightMaps;
  /// Baked light for whatever has no light map: `probes[i]` stands at `probePositions[i]`.
  std::vector<Vector3> probePositions;
  std::vector<LightProbe> probes;

  /// What every shader gets, unless its material has a value of the same name.
  ShaderProperties globals;

 private:
  void OnCreate() override;
};

}  // namespace engine
