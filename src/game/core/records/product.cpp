#include "game/core/records/product.h"

#include "engine/base/fields/fields.h"

namespace core {

void Product::Describe(engine::Fields<Product>& fields) {
  fields.Optional("recipeID", &Product::recipeID);
  fields.Optional("startCraftRecipe", &Product::startCraftRecipe);
  fields.Optional("stopCraftRecipe", &Product::stopCraftRecipe);
  fields.Optional("stopedTime", &Product::stopedTime);
}

}  // namespace core
