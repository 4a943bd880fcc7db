#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace world {

/// What a zone is called, and how polluted it begins.
class ZoneData : public engine::Asset {
 public:
  static void Describe(engine::Fields<ZoneData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// Its identity in the save, and a key of the table "Zones".
  const std::string& NameKey() const { return nameKey; }
  float MaxGroundPollution() const { return maxGroundPollution; }
  float MaxWaterPollution() const { return maxWaterPollution; }  ///< 0 for a zone without water.
  float MaxAirPollution() const { return maxAirPollution; }

 private:
  std::string nameKey;
  float maxGroundPollution = 0;
  float maxWaterPollution = 0;
  float maxAirPollution = 0;
};

}  // namespace world
