/*
 * Gathers frame time and, once a second's worth is there, asks `dayData` for one look that fits
 * the game time and the stored pollution. That look then goes to the light and environment, to the
 * sky material and, by its key, to the part objects. `UpdateValue` brings the pollution in from
 * outside and keeps it for the next pass. The sky steps work on the copy made in `OnCreate` and
 * are skipped while there is none.
 */
#include "game/world/sky/day_system.h"

#include "engine/base/fields/fields.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "game/core/time/time_tick.h"
#include "game/world/sky/day_data.h"
#include "game/world/sky/day_part_object.h"

namespace world {
namespace {

constexpr float kUpdateInterval = 1;  ///< In seconds.

}  // namespace

ENGINE_REGISTER(DaySystem);

void DaySystem::Describe(engine::Fields<DaySystem>& fields) {
  fields.Required("skyMaterial", &DaySystem::skyMaterial);
  fields.Required("dayData", &DaySystem::dayData);
  fields.Required("light", &DaySystem::light);
  fields.Optional("dirtFog", &DaySystem::dirtFog);
  fields.Optional("dayPartObjects", &DaySystem::dayPartObjects);
  fields.Optional("timeDelay", &DaySystem::timeDelay);
}

void DaySystem::OnCreate() {
  // Works on a copy, so that the values written while playing do not end up in the `skyMaterial`
  // that content refers to.
  tmpSkyMaterial = skyMaterial->Copy();
  engine::Environment::Current().sky = tmpSkyMaterial.get();
  light->SetUsesColorTemperature(true);
}

void DaySystem::Update() {
  timeDelay += engine::DeltaTime();
  if (timeDelay < kUpdateInterval) return;
  // Starts again from zero, dropping any excess: after 1.3 seconds the next pass is still a full
  // second away.
  timeDelay = 0;
  UpdatePropetries();
}

void DaySystem::UpdateValue(float value) {
  if (value == this->value) return;
  this->value = value;
  if (tmpSkyMaterial) tmpSkyMaterial->SetFloat("_CubemapTransitionPollution", value);
}

void DaySystem::UpdatePropetries() {
  // A scene that is shown by itself, as in a preview, has no clock.
  if (!core::TimeTick::Instance()) return;
  const DayPropetries look = dayData->GetDayPropetries(core::TimeTick::GetTimeGame(), value);
  UpdateLight(look);
  UpdateSky(look);
  UpdatePartObjects(look.Key);
}

void DaySystem::UpdateLight(const DayPropetries& look) {
  light->SetIntensity(look.Intensity);
  light->SetColorTemperature(look.ColorTemperature);
  light->SetColor(look.LightColor);
  light->SetShadowStrength(look.ShadowStrength);

  auto& environment = engine::Environment::Current();
  environment.ambientSky = look.AmbientSkyColor;
  environment.ambientEquator = look.AmbientEquatorColor;
  environment.ambientGround = look.AmbientGroundColor;
  environment.fogColor = look.ColorFog;
  // Only the colour follows the hour. The emitter keeps its present alpha, since `Zone` expresses
  // pollution through the alpha of its fog emitters.
  if (dirtFog) dirtFog->SetStartColor(look.ColorDirtFog.WithAlpha(dirtFog->StartColor().a));
}

void DaySystem::UpdateSky(const DayPropetries& look) {
  if (!tmpSkyMaterial) return;
  tmpSkyMaterial->SetTexture("_ClearTex1", look.ClearTexture[0]);
  tmpSkyMaterial->SetTexture("_DirtTex1", look.DirtTexture[0]);
  tmpSkyMaterial->SetTexture("_ClearTex2", look.ClearTexture[1]);
  tmpSkyMaterial->SetTexture("_DirtTex2", look.DirtTexture[1]);
  tmpSkyMaterial->SetFloat("_CubemapTransitionBettween", look.Transition);
}

void DaySystem::UpdatePartObjects(std::string_view key) {
  const auto found =
      std::ranges::find_if(dayPartObjects, [&](const auto& each) { return each->Key() == key; });
  // A key that no object has gives null, which hides the previous part and shows none.
  const auto part = found == dayPartObjects.end() ? nullptr : *found;
  if (currentPart && currentPart != part) currentPart->SetActive(false, value);
  currentPart = part;
  // Repeated on each pass even when the part is unchanged, because the pollution may have moved
  // the choice to its other list.
  if (currentPart) currentPart->SetActive(true, value);
}

}  // namespace world
