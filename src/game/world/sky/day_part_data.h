#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/color.h"

namespace engine {
class Texture;
}

namespace world {

/// The sun, the ambient light and the haze at some moment.
struct DayLight {
  /// Everything from between two, with `t` clamped to [0, 1].
  static DayLight Lerp(const DayLight& from, const DayLight& to, float t);

  engine::Color LightColor;
  float ColorTemperature = 6500;  ///< Of the sun, in kelvin.
  float Intensity = 1;
  engine::Color AmbientSkyColor;
  engine::Color AmbientEquatorColor;
  engine::Color AmbientGroundColor;
  engine::Color ColorFog;
  engine::Color ColorDirtFog;  ///< Of the fumes over polluted land.
  float ShadowStrength = 0.5f;
};

/// The look of a part of the day, over either clean or fully polluted land.
struct DayType : DayLight {
  static void Describe(engine::Fields<DayType>& fields);

  engine::Ref<engine::Texture> SkyTexture;
};

/// A part of the day. Each `value` is a pollution from 0 to 1, and is clamped.
class DayPartData : public engine::Asset {
 public:
  static void Describe(engine::Fields<DayPartData>& fields);

  const std::string& Key() const { return key; }
  int TimeStart() const { return timeStart; }  ///< Its first hour.
  int TimeEnd() const { return timeEnd; }      ///< The hour after its last.

  /// Between the clean look and the polluted one. Fumes always have their polluted colour.
  DayLight GetLight(float value) const;

  // The same, one at a time.
  engine::Color GetLightColor(float value) const { return GetLight(value).LightColor; }
  float GetColorTemperature(float value) const { return GetLight(value).ColorTemperature; }
  float GetIntensity(float value) const { return GetLight(value).Intensity; }
  engine::Color GetAmbientSkyColor(float value) const { return GetLight(value).AmbientSkyColor; }
  engine::Color GetAmbientEquatorColor(float value) const {
    return GetLight(value).AmbientEquatorColor;
  }
  engine::Color GetAmbientGroundColor(float value) const {
    return GetLight(value).AmbientGroundColor;
  }
  engine::Color GetFogColor(float value) const { return GetLight(value).ColorFog; }
  engine::Color GetFogDirtColor(float value) const { return GetLight(value).ColorDirtFog; }
  float GetShadowStrength(float value) const { return GetLight(value).ShadowStrength; }

  engine::Ref<engine::Texture> GetClearTexture() const { return clear.SkyTexture; }
  engine::Ref<engine::Texture> GetDirtTexture() const { return dirt.SkyTexture; }

 private:
  std::string key;
  int timeStart = 0;
  int timeEnd = 0;
  DayType clear;
  DayType dirt;
};

}  // namespace world
