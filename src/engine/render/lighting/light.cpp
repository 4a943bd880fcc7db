#include "engine/render/lighting/light.h"

#include "engine/base/fields/fields.h"

namespace engine {
namespace {

/// The linear tint of something that glows at `kelvin`, with its brightest channel at 1.
Vector3 TemperatureTint(float kelvin) {
  constexpr float kWhiteKelvin = 6500;
  constexpr float kRadiationConstant = 14388;      // In micrometre kelvins.
  const Vector3 wavelengths(0.61f, 0.55f, 0.46f);  // Of red, green and blue, in micrometres.

  // Wien's approximation, as a ratio to white.
  const float coolness = 1 / Clamp(kelvin, 1000.0f, 20000.0f) - 1 / kWhiteKelvin;
  const Vector3 tint = glm::exp(-kRadiationConstant * coolness / wavelengths);
  return tint / std::max({tint.x, tint.y, tint.z});
}

}  // namespace

ENGINE_REGISTER(Light);

void Light::Describe(Fields<Light>& fields) {
  fields.Optional("type", &Light::type);
  fields.Optional("color", &Light::color);
  fields.Optional("intensity", &Light::intensity);
  fields.Optional("range", &Light::range);
  fields.Optional("colorTemperature", &Light::colorTemperature);
  fields.Optional("usesColorTemperature", &Light::usesColorTemperature);
  fields.Optional("shadowStrength", &Light::shadowStrength);
  fields.Optional("isBaked", &Light::isBaked);
}

Vector3 Light::Radiance() const {
  const Vector3 tint = usesColorTemperature ? TemperatureTint(colorTemperature) : Vector3(1);
  return ToLinear(color) * tint * intensity;
}

float PointLightFalloff(float distance, float range) {
  if (!(distance < range)) return 0;
  const float share = distance / range;
  return Clamp01((1 - share) * 5) / (1 + 25 * share * share);
}

}  // namespace engine
