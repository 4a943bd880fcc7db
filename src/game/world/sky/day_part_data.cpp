/*
 * Blends the light settings, for two uses: between the clean and polluted looks of one part of the
 * day, and between two parts as one turns into the other. Both go through DayLight::Lerp, so they
 * treat the fields alike, and only GetLight makes an exception, for the fumes.
 */
#include "game/world/sky/day_part_data.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/texture.h"

namespace world {

DayLight DayLight::Lerp(const DayLight& from, const DayLight& to, float t) {
  // Takes a pointer to a member, so one lambda serves both the colours and the numbers.
  const auto blend = [&](auto member) { return engine::Lerp(from.*member, to.*member, t); };
  // A field added to DayLight has to be listed here too, in the order of declaration, or each
  // blend resets it to its default.
  return {
      .LightColor = blend(&DayLight::LightColor),
      .ColorTemperature = blend(&DayLight::ColorTemperature),
      .Intensity = blend(&DayLight::Intensity),
      .AmbientSkyColor = blend(&DayLight::AmbientSkyColor),
      .AmbientEquatorColor = blend(&DayLight::AmbientEquatorColor),
      .AmbientGroundColor = blend(&DayLight::AmbientGroundColor),
      .ColorFog = blend(&DayLight::ColorFog),
      .ColorDirtFog = blend(&DayLight::ColorDirtFog),
      .ShadowStrength = blend(&DayLight::ShadowStrength),
  };
}

// The inherited light fields are listed along with the texture. All are optional, so one left out
// keeps its default, such as 6500 for the colour temperature.
void DayType::Describe(engine::Fields<DayType>& fields) {
  fields.Optional("SkyTexture", &DayType::SkyTexture);
  fields.Optional("LightColor", &DayType::LightColor);
  fields.Optional("ColorTemperature", &DayType::ColorTemperature);
  fields.Optional("Intensity", &DayType::Intensity);
  fields.Optional("AmbientSkyColor", &DayType::AmbientSkyColor);
  fields.Optional("AmbientEquatorColor", &DayType::AmbientEquatorColor);
  fields.Optional("AmbientGroundColor", &DayType::AmbientGroundColor);
  fields.Optional("ColorFog", &DayType::ColorFog);
  fields.Optional("ColorDirtFog", &DayType::ColorDirtFog);
  fields.Optional("ShadowStrength", &DayType::ShadowStrength);
}

ENGINE_REGISTER(DayPartData);

void DayPartData::Describe(engine::Fields<DayPartData>& fields) {
  fields.Required("key", &DayPartData::key);
  fields.Required("timeStart", &DayPartData::timeStart);
  fields.Required("timeEnd", &DayPartData::timeEnd);
  fields.Required("clear", &DayPartData::clear);
  fields.Required("dirt", &DayPartData::dirt);
}

DayLight DayPartData::GetLight(float value) const {
  // Only the DayLight part of each look is blended; the sky textures stay apart. With intensities
  // of 1 when clean and 0.5 when polluted, a value of 0.5 gives 0.75.
  DayLight light = DayLight::Lerp(clear, dirt, value);
  // Has to follow the blend, which would otherwise tint the fumes with the clean look's colour at
  // low pollution.
  light.ColorDirtFog = dirt.ColorDirtFog;
  return light;
}

}  // namespace world
