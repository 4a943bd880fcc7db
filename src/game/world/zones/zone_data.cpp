/*
 * Binds the fields of a zone asset to its members and reports maxima that are out of range.
 */
#include "game/world/zones/zone_data.h"

#include "engine/base/fields/fields.h"

namespace world {

ENGINE_REGISTER(ZoneData);

void ZoneData::Describe(engine::Fields<ZoneData>& fields) {
  fields.Required("nameKey", &ZoneData::nameKey).KeyOf("Zones");
  fields.Required("maxGroundPollution", &ZoneData::maxGroundPollution);
  // May be left out, and then keeps the member's default of 0, which Validate accepts for water
  // alone.
  fields.Optional("maxWaterPollution", &ZoneData::maxWaterPollution);
  fields.Required("maxAirPollution", &ZoneData::maxAirPollution);
}

void ZoneData::Validate(engine::Problems& problems) const {
  if (maxGroundPollution <= 0 || maxAirPollution <= 0 || maxWaterPollution < 0) {
    problems.push_back("the maxima have to be above 0, though that of the water may be 0");
  }
}

}  // namespace world
