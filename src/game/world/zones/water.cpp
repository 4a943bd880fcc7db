/*
 * Colours a group of water surfaces by blending two authored settings. `OnCreate` gives all the
 * surfaces one shared material copy, so a single write in `UpdateWater` recolours them together.
 * `Zone` sends the ratio each time it refreshes its visuals, and `UpdateValue` passes on only a
 * changed one.
 */
#include "game/world/zones/water.h"

#include "engine/base/fields/fields.h"
#include "engine/render/mesh_renderer.h"

namespace world {

ENGINE_REGISTER(Water);

void WaterSetting::Describe(engine::Fields<WaterSetting>& fields) {
  fields.Required("DepthGradientShallow", &WaterSetting::DepthGradientShallow);
  fields.Required("DepthGradientDeep", &WaterSetting::DepthGradientDeep);
  fields.Optional("DepthMaxDistance", &WaterSetting::DepthMaxDistance);
  fields.Optional("FoamColor", &WaterSetting::FoamColor);
}

// Blends each field separately. With maximum distances of 1 and 5, a `t` of 0.25 gives 2.
WaterSetting WaterSetting::Smooth(const WaterSetting& a, const WaterSetting& b, float t) {
  return {
      .DepthGradientShallow = engine::Lerp(a.DepthGradientShallow, b.DepthGradientShallow, t),
      .DepthGradientDeep = engine::Lerp(a.DepthGradientDeep, b.DepthGradientDeep, t),
      .DepthMaxDistance = engine::Lerp(a.DepthMaxDistance, b.DepthMaxDistance, t),
      .FoamColor = engine::Lerp(a.FoamColor, b.FoamColor, t),
  };
}

void Water::Describe(engine::Fields<Water>& fields) {
  fields.Required("clearWater", &Water::clearWater);
  fields.Required("dirtWater", &Water::dirtWater);
  fields.Required("waterMaterial", &Water::waterMaterial);
  fields.Optional("waterMashes", &Water::waterMashes);
}

void Water::OnCreate() {
  if (waterMashes.empty()) FindWater();
  tmpWaterMaterial = waterMaterial->Copy();
  // The surfaces receive a plain pointer; the component goes on owning the copy.
  for (const auto& surface : waterMashes) surface->SetMaterial(tmpWaterMaterial.get());
}

void Water::FindWater() { waterMashes = GetNode().GetAllInChildren<engine::MeshRenderer>(); }

void Water::UpdateValue(float ratio) {
  // The initial -1 lets a first ratio of 0 through. A ratio that comes before the copy exists is
  // not remembered, so the same one still takes effect later.
  if (ratio == value || !tmpWaterMaterial) return;
  value = ratio;
  UpdateWater(WaterSetting::Smooth(clearWater, dirtWater, ratio));
}

// Needs the copy made in `OnCreate`; `UpdateValue` checks for it before calling.
void Water::UpdateWater(const WaterSetting& setting) {
  tmpWaterMaterial->SetColor("_ShallowColor", setting.DepthGradientShallow);
  tmpWaterMaterial->SetColor("_DeepColor", setting.DepthGradientDeep);
  tmpWaterMaterial->SetFloat("_ShallowColorDepth", setting.DepthMaxDistance);
  tmpWaterMaterial->SetColor("_FoamColor", setting.FoamColor);
}

}  // namespace world
