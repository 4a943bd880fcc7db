/*
 * Measures a machine's production cycle from timestamps and turns whole cycles into goods. Time
 * produced is the time since the start, less finished pauses in `stopedTime` and any pause still
 * open. Stop and Start move an open pause into that sum, and UpdateTime resets all three when it
 * pays out.
 */
#include "game/core/records/product.h"

#include <cmath>

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/catalogue/recipes_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

double SecondsSince(const std::string& timestamp) {
  return (TimeTick::Now() - Utility::ConvertToDateTime(timestamp)).TotalSeconds();
}

std::string Now() { return Utility::ConvertToString(TimeTick::Now()); }

}  // namespace

void Product::Describe(engine::Fields<Product>& fields) {
  fields.Optional("recipeID", &Product::recipeID);
  fields.Optional("startCraftRecipe", &Product::startCraftRecipe);
  fields.Optional("stopCraftRecipe", &Product::stopCraftRecipe);
  fields.Optional("stopedTime", &Product::stopedTime);
}

Product::Product(const RecipeData& recipe) : recipeID(recipe.ID()), startCraftRecipe(Now()) {}

engine::Ref<RecipeData> Product::GetRecipeData() const {
  return ItemManager::Recipes()->GetRecipeDataByID(recipeID);
}

float Product::MaxTime() const {
  const auto recipe = GetRecipeData();
  return recipe ? recipe->Time() : 0;
}

float Product::CurrentTime() const {
  if (IsNull()) return 0;
  double paused = stopedTime;
  if (IsPaused()) paused += SecondsSince(stopCraftRecipe);
  // Started 100 seconds ago, with 20 of earlier pauses and one open for 30, it gives 50. While
  // paused, both sides grow alike and the result stands still.
  return static_cast<float>(SecondsSince(startCraftRecipe) - paused);
}

std::optional<FastItem> Product::UpdateTime(const std::function<void(int cycles)>& onCycles) {
  const auto recipe = GetRecipeData();
  if (IsNull() || !recipe) return std::nullopt;
  const double quotient = std::floor(static_cast<double>(CurrentTime()) / recipe->Time());
  // A recipe time of 0 makes the quotient infinite or NaN, which counts as no cycle.
  if (!std::isfinite(quotient) || quotient <= 0) return std::nullopt;
  const int cycles = engine::ToInt(quotient);

  // Reset before the callback, so that it sees the fresh cycle. With 25 seconds at 10 each, 2
  // cycles are paid and 5 seconds dropped. An open pause ends here as well.
  startCraftRecipe = Now();
  stopCraftRecipe.clear();
  stopedTime = 0;
  if (onCycles) onCycles(cycles);
  return recipe->Result().GetItem()->GetFastItem(
      engine::SaturatedProduct(cycles, recipe->Result().Count()));
}

void Product::Stop() {
  // The open pause is added first, or the new timestamp would lose it.
  if (IsPaused()) stopedTime += static_cast<float>(SecondsSince(stopCraftRecipe));
  stopCraftRecipe = Now();
}

void Product::Start() {
  if (!IsPaused()) return;
  stopedTime += static_cast<float>(SecondsSince(stopCraftRecipe));
  stopCraftRecipe.clear();
}

}  // namespace core
