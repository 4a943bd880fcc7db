#pragma once

#include <memory>
#include <vector>

#include "engine/base/values/color.h"
#include "engine/render/materials/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace world {

struct WaterSetting {
  static void Describe(engine::Fields<WaterSetting>& fields);

  /// `a` at `t` <= 0, `b` at `t` >= 1.
  static WaterSetting Smooth(const WaterSetting& a, const WaterSetting& b, float t);

  engine::Color DepthGradientShallow;
  engine::Color DepthGradientDeep;
  float DepthMaxDistance = 1;  ///< The depth at which the deep colour is reached.
  engine::Color FoamColor;
};

/// The water surfaces of a zone, whose colours follow its pollution.
class Water : public engine::Component {
 public:
  static void Describe(engine::Fields<Water>& fields);

  /// From 0 for clean water to 1.
  void UpdateValue(float ratio);
  void UpdateWater(const WaterSetting& setting);

  /// Takes every renderer on and below the node. Content that lists none gets this.
  void FindWater();

 private:
  void OnCreate() override;

  WaterSetting clearWater;
  WaterSetting dirtWater;
  engine::Ref<engine::Material> waterMaterial;
  std::vector<engine::Ref<engine::MeshRenderer>> waterMashes;

  std::unique_ptr<engine::Material> tmpWaterMaterial;  ///< The tinted copy that they share.
  float value = -1;                                    ///< The ratio that it shows.
};

}  // namespace world
