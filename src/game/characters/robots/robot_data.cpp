/*
 * Ties the settings of a guard's senses and attention to their names in content and rejects values
 * the robot cannot work with. Every field is optional, so one left out keeps its default.
 */
#include "game/characters/robots/robot_data.h"

#include "engine/base/fields/fields.h"
#include "game/core/items/item.h"

namespace characters::robots {

ENGINE_REGISTER(RobotData);

void RobotData::Describe(engine::Fields<RobotData>& fields) {
  fields.Optional("robotType", &RobotData::robotType);
  fields.Optional("angleView", &RobotData::angleView);
  fields.Optional("lengthView", &RobotData::lengthView);
  fields.Optional("radiusMinView", &RobotData::radiusMinView);
  fields.Optional("radiusMaxView", &RobotData::radiusMaxView);
  fields.Optional("attentionScaleSize", &RobotData::attentionScaleSize);
  fields.Optional("timeStandbyMode", &RobotData::timeStandbyMode);
  fields.Optional("attentionScaleLoseFirstStage", &RobotData::attentionScaleLoseFirstStage);
  fields.Optional("attentionScaleLoseSecondStage", &RobotData::attentionScaleLoseSecondStage);
  fields.Optional("passItem", &RobotData::passItem);
}

void RobotData::Validate(engine::Problems& problems) const {
  // At a size of 0 the gauge would be clamped to 0 and so count as full, and `AttentionScaleIsMax`
  // would hold from the first sighting on.
  if (attentionScaleSize <= 0) problems.push_back("attentionScaleSize has to be above 0");
  if (timeStandbyMode <= 0) problems.push_back("timeStandbyMode has to be above 0");
}

}  // namespace characters::robots
