#pragma once

#include <string>
#include <vector>

#include "game/core/catalogue/object_data.h"

namespace objects {

/// A category of buildings: one tab of the build menu.
struct BuildType {
  static void Describe(engine::Fields<BuildType>& fields);

  const std::string& Name() const { return name; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  const std::vector<engine::Ref<core::ObjectData>>& Builds() const { return builds; }

  /// Whether it lists that kind, which may be empty.
  bool Offers(engine::Ref<core::ObjectData> kind) const;
  /// The first building that crafts the item, if any does.
  engine::Ref<core::ObjectData> GetBuildByRecipt(engine::Ref<core::Item> item) const;

  std::string name;  ///< Shown as it is.
  engine::Ref<engine::Sprite> icon;
  std::vector<engine::Ref<core::ObjectData>> builds;
};

/// How many gardens one level of the farm allows.
struct UpgradeGarden {
  static void Describe(engine::Fields<UpgradeGarden>& fields);

  int Level = 0;
  int MaxCountGarden = 0;
};

/// What a build zone offers.
class BuildZoneData : public engine::Asset {
 public:
  static void Describe(engine::Fields<BuildZoneData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// In the order of the menu. There is at least one.
  const std::vector<BuildType>& BuildTypes() const { return buildTypes; }
  bool IsGarden() const { return isGarden; }
  /// The kind that is dug in a garden zone.
  engine::Ref<core::ObjectData> Garden() const { return garden; }
  /// 0 for a level of the farm that is not listed, and outside garden zones.
  int GetMaxCountGarden(int level) const;

 private:
  std::vector<BuildType> buildTypes;
  bool isGarden = false;
  engine::Ref<core::ObjectData> garden;
  std::vector<UpgradeGarden> upgradeGardens;
};

}  // namespace objects
