/*
 * Works out the progress of a crafting job from its start timestamp. Units ordered, units still to
 * make and elapsed time together tell how many are due, and SetCraftTime shifts the start to
 * change that time. Nothing here lowers `needCount`; that is left to whoever works the job.
 */
#include "game/core/records/craft.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/recipes_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"

namespace core {
namespace {

double SecondsSince(const std::string& timestamp) {
  return (TimeTick::Now() - Utility::ConvertToDateTime(timestamp)).TotalSeconds();
}

}  // namespace

void Craft::Describe(engine::Fields<Craft>& fields) {
  fields.Optional("recipeID", &Craft::recipeID);
  fields.Optional("lastUpdateCraftTime", &Craft::lastUpdateCraftTime);
  fields.Optional("startCraftTime", &Craft::startCraftTime);
  fields.Optional("craftProgress", &Craft::craftProgress).Within(0);
  fields.Optional("needCount", &Craft::needCount).Within(0);
  fields.Optional("maxCount", &Craft::maxCount).Within(0);
  fields.Optional("isBoost", &Craft::isBoost);
}

Craft::Craft(const RecipeData& recipe, int count)
    : recipeID(recipe.ID()), needCount(count), maxCount(count) {
  SetCraftTime(0);
}

engine::Ref<RecipeData> Craft::GetRecipeData() const {
  return ItemManager::Recipes()->GetRecipeDataByID(recipeID);
}

float Craft::MaxTime() const { return GetRecipeData()->Time() * static_cast<float>(maxCount); }

// Not capped at MaxTime, so TimeLeft falls below zero once the job is overdue.
float Craft::CurrentCraftTime() const { return static_cast<float>(SecondsSince(startCraftTime)); }

int Craft::ItemsIn(int units) const {
  return engine::SaturatedProduct(units, GetRecipeData()->Result().Count());
}

int Craft::DueUnits() const {
  const double unitTime = GetRecipeData()->Time();
  // A recipe that takes no time has everything due at once, and the division below is avoided.
  if (unitTime <= 0) return needCount;
  const double earned = std::floor(SecondsSince(startCraftTime) / unitTime);
  // Units already made are `maxCount - needCount`. With 5 ordered, 3 to make and 47 seconds at 10
  // each, 4 are earned and 2 made, so 2 are due. The clamp covers a start moved forward and a job
  // long overdue.
  return engine::Clamp(engine::ToInt(earned - maxCount + needCount), 0, needCount);
}

double Craft::SecondsSinceStart() const { return SecondsSince(startCraftTime); }

double Craft::SecondsSinceLastUpdate() const { return SecondsSince(lastUpdateCraftTime); }

void Craft::SetCraftTime(double seconds) {
  startCraftTime = Utility::ConvertToString(TimeTick::Now().AddSeconds(-seconds));
}

void Craft::StampUpdate() { lastUpdateCraftTime = Utility::ConvertToString(TimeTick::Now()); }

}  // namespace core
