#include "game/objects/crafting/craft.h"

#include "engine/base/fields.h"

namespace objects {

void Craft::Describe(engine::Fields<Craft>& fields) {
  fields.Optional("recipeID", &Craft::recipeID);
  fields.Optional("lastUpdateCraftTime", &Craft::lastUpdateCraftTime);
  fields.Optional("startCraftTime", &Craft::startCraftTime);
  fields.Optional("craftProgress", &Craft::craftProgress);
  fields.Optional("needCount", &Craft::needCount);
  fields.Optional("maxCount", &Craft::maxCount);
  fields.Optional("isBoost", &Craft::isBoost);
}

}  // namespace objects
