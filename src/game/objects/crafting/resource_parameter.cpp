/*
 * Maps the three values of a burner to named fields, each of them optional, so data may leave any
 * out.
 */
#include "game/objects/crafting/resource_parameter.h"

#include "engine/base/fields.h"

namespace objects {

void ResourceParameter::Describe(engine::Fields<ResourceParameter>& fields) {
  fields.Optional("currentTime", &ResourceParameter::currentTime);
  fields.Optional("maxTime", &ResourceParameter::maxTime);
  fields.Optional("currentItemID", &ResourceParameter::currentItemID);
}

}  // namespace objects
