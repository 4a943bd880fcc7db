#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/materials/material.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
class ParticleEmitter;
}  // namespace engine

namespace world {

class DayData;
class DayPartObject;
struct DayPropetries;

/// Once a second, gives the sun, the ambient light, the haze and the sky the look of the hour and
/// of the location's pollution. The sun stays where it was put.
class DaySystem : public engine::Component {
 public:
  static void Describe(engine::Fields<DaySystem>& fields);

  /// The mean pollution of the location's zones, from 0 to 1. Only the sky shows it at once.
  void UpdateValue(float value);
  void UpdatePropetries();

 private:
  void OnCreate() override;
  void Update() override;
  void UpdateLight(const DayPropetries& look);
  void UpdateSky(const DayPropetries& look);
  void UpdatePartObjects(std::string_view key);

  engine::Ref<engine::Material> skyMaterial;
  engine::Ref<DayData> dayData;
  engine::Ref<engine::Light> light;
  engine::Ref<engine::ParticleEmitter> dirtFog;
  std::vector<engine::Ref<DayPartObject>> dayPartObjects;

  std::unique_ptr<engine::Material> tmpSkyMaterial;
  engine::Ref<DayPartObject> currentPart;
  float value = -1;     ///< The pollution; it counts as clean until there is one.
  float timeDelay = 0;  ///< Seconds gathered towards the next update.
};

}  // namespace world
