/*
 * Loads what a build zone offers from its asset and answers lookups over it. The Describe
 * functions name the fields, Validate reports entries that building could not work with, and the
 * lookups only read. Where a lookup returns an entry, the first match in listed order wins, so the
 * order in the asset decides between duplicates.
 */
#include "game/objects/building/build_zone_data.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"

namespace objects {

using core::ObjectData;
using engine::Ref;

ENGINE_REGISTER(BuildZoneData);

void BuildType::Describe(engine::Fields<BuildType>& fields) {
  fields.Optional("name", &BuildType::name);
  fields.Required("icon", &BuildType::icon);
  fields.Required("builds", &BuildType::builds);
}

// Kinds are compared by ID, not by reference. An empty kind is refused before its ID is read.
bool BuildType::Offers(Ref<ObjectData> kind) const {
  return kind &&
         std::ranges::any_of(builds, [&](auto& build) { return build->ID() == kind->ID(); });
}

Ref<ObjectData> BuildType::GetBuildByRecipt(Ref<core::Item> item) const {
  for (const Ref<ObjectData>& build : builds) {
    if (build->GetRecipe(item)) return build;
  }
  return {};
}

// Both are required, since a count left out would stand at 0 and read as no gardens allowed.
void UpgradeGarden::Describe(engine::Fields<UpgradeGarden>& fields) {
  fields.Required("Level", &UpgradeGarden::Level);
  fields.Required("MaxCountGarden", &UpgradeGarden::MaxCountGarden);
}

void BuildZoneData::Describe(engine::Fields<BuildZoneData>& fields) {
  fields.Optional("buildTypes", &BuildZoneData::buildTypes);
  fields.Optional("isGarden", &BuildZoneData::isGarden);
  fields.Optional("garden", &BuildZoneData::garden);
  fields.Optional("upgradeGardens", &BuildZoneData::upgradeGardens);
}

// A building that lacks both assets is reported once, but one listed in two categories is reported
// for each.
void BuildZoneData::Validate(engine::Problems& problems) const {
  if (buildTypes.empty()) problems.push_back("the build menu needs a category to open on");
  for (const BuildType& type : buildTypes) {
    for (const Ref<ObjectData>& build : type.Builds()) {
      if (!build->AssetReferencePrefab() || !build->AssetReferencePrefabFoundation()) {
        problems.push_back(build->Name() + " needs a template and a construction site");
      }
    }
  }
}

// The level must match exactly. With entries for level 1 (2 gardens) and level 3 (6 gardens),
// level 3 gives 6 and level 2 gives 0, not the limit of the level below.
int BuildZoneData::GetMaxCountGarden(int level) const {
  const auto entry = std::ranges::find(upgradeGardens, level, &UpgradeGarden::Level);
  return isGarden && entry != upgradeGardens.end() ? entry->MaxCountGarden : 0;
}

}  // namespace objects
