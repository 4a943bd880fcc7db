/*
 * Swaps two light sets by switching one node on and the other off, then handing the environment
 * the light maps of the new set. Probes are computed anew on each switch: every probe that has a
 * position sums the lights found below the new node. `Start` makes the first switch, so one set is
 * put out whatever state the nodes were saved in.
 */
#include "game/world/sky/scene_lighting.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/light_set.h"
#include "engine/render/materials/texture.h"

namespace world {
namespace {

using engine::Light;
using engine::LightProbe;

void AddPointLight(engine::Vector3 probePosition, const Light& light, LightProbe& sh) {
  // Points from the probe to the light. Its length feeds the falloff and its direction the probe,
  // so a distant light counts for less.
  const engine::Vector3 toLight = light.GetNode().Position() - probePosition;
  const float weight = engine::PointLightFalloff(glm::length(toLight), light.Range());
  sh.AddDirectionalLight(engine::Normalized(toLight), light.GetColor(), weight * light.Intensity());
}

LightProbe ProbeAt(engine::Vector3 position, const std::vector<engine::Ref<Light>>& lights) {
  // Begins with an empty probe, so light from the previous set does not add up over repeated
  // switches.
  LightProbe probe;
  for (const auto& light : lights) {
    if (light->Type() == engine::LightType::Point) {
      AddPointLight(position, *light, probe);
    } else {
      // Forward is the way the light shines, while the probe takes the direction towards the
      // source, as in `AddPointLight`; hence the minus. Distance plays no part here.
      probe.AddDirectionalLight(-light->GetNode().Forward(), light->GetColor(), light->Intensity());
    }
  }
  return probe;
}

void CalculatelLightProbes(engine::Node& lightGo) {
  // `Switch` relies on this to turn the new set on; it only turns the old one off itself.
  lightGo.SetActive(true);
  const auto lights = lightGo.GetAllInChildren<Light>();
  auto& environment = engine::Environment::Current();
  for (std::size_t index = 0; index < environment.probes.size(); ++index) {
    if (index < environment.probePositions.size()) {
      // Needs a position with the same index. With 5 probes and 3 positions, probes 3 and 4 keep
      // their former light and each logs an error.
      environment.probes[index] = ProbeAt(environment.probePositions[index], lights);
    } else {
      engine::LogError("WTF! probePositions > bakedProbes");
    }
  }
}

}  // namespace

void LightData::Describe(engine::Fields<LightData>& fields) {
  fields.Required("lightGo", &LightData::lightGo);
  fields.Optional("lightingColors", &LightData::lightingColors);
}

std::vector<engine::Ref<engine::Texture>> LightData::LightingColors() const {
  const auto baked = lightGo->Get<engine::LightSet>();
  return lightingColors.empty() && baked ? baked->LightMaps() : lightingColors;
}

ENGINE_REGISTER(SceneLighting);

void SceneLighting::Describe(engine::Fields<SceneLighting>& fields) {
  fields.Required("lightOn", &SceneLighting::lightOn);
  fields.Required("lightOff", &SceneLighting::lightOff);
  fields.Optional("startLightOn", &SceneLighting::startLightOn);
  fields.Action("LightOn", &SceneLighting::LightOn);
  fields.Action("LightOff", &SceneLighting::LightOff);
}

void SceneLighting::Start() { startLightOn ? LightOn() : LightOff(); }

void SceneLighting::Switch(const LightData& from, const LightData& to) {
  CalculatelLightProbes(*to.LightGo());
  from.LightGo()->SetActive(false);
  engine::Environment::Current().lightMaps = to.LightingColors();
}

}  // namespace world
