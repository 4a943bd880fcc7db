#pragma once

#include "engine/base/values/color.h"
#include "engine/render/roster.h"

namespace engine {

enum class LightType {
  Directional,  ///< Shines along the node's forward axis. The brightest is the sun.
  Point,        ///< The few nearest to the camera light the world, without shadows.
};

class Light : public Rostered<Light> {
 public:
  static void Describe(Fields<Light>& fields);

  LightType Type() const { return type; }
  void SetType(LightType value) { type = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }
  float Range() const { return range; }  ///< How far a point light reaches.

  /// In kelvin: 6500 is white, and less is warmer. It tints the colour only while it is in use.
  float ColorTemperature() const { return colorTemperature; }
  void SetColorTemperature(float value) { colorTemperature = value; }
  void SetUsesColorTemperature(bool value) { usesColorTemperature = value; }

  /// How much of the sun a shadow takes away, from 0 to 1.
  float ShadowStrength() const { return shadowStrength; }
  void SetShadowStrength(float value) { shadowStrength = value; }

  /// A baked light shines only through light maps and probes.
  bool IsBaked() const { return isBaked; }

  /// Colour, temperature and intensity together, as linear light.
  Vector3 Radiance() const;

 private:
  LightType type = LightType::Directional;
  Color color;
  float intensity = 1;
  float range = 10;
  float colorTemperature = 6500;
  bool usesColorTemperature = false;
  float shadowStrength = 1;
  bool isBaked = false;
};

/// The linear light of an sRGB colour, by the same square law as the shaders use.
inline Vector3 ToLinear(Color color) {
  return {color.r * color.r, color.g * color.g, color.b * color.b};
}

/// The share of a point light that arrives at `distance`.
float PointLightFalloff(float distance, float range);

}  // namespace engine
