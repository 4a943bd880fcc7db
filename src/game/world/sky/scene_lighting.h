#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}

namespace world {

/// A set of lights, and what they leave on the walls.
struct LightData {
  static void Describe(engine::Fields<LightData>& fields);

  engine::Ref<engine::Node> LightGo() const { return lightGo; }
  /// The authored light maps, or else those baked for the node's `LightSet`.
  std::vector<engine::Ref<engine::Texture>> LightingColors() const;

  engine::Ref<engine::Node> lightGo;
  std::vector<engine::Ref<engine::Texture>> lightingColors;
};

/// Switches a room between two sets of lights, with their light maps, and relights the
/// environment's probes to match. Content can call the actions "LightOn" and "LightOff".
class SceneLighting : public engine::Component {
 public:
  static void Describe(engine::Fields<SceneLighting>& fields);

  void LightOn() { Switch(lightOff, lightOn); }
  void LightOff() { Switch(lightOn, lightOff); }

 private:
  void Start() override;
  static void Switch(const LightData& from, const LightData& to);

  LightData lightOn;
  LightData lightOff;
  bool startLightOn = false;
};

}  // namespace world
