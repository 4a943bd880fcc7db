/*
 * Holds what a recipe takes and gives, and tells whether it is open and how long its growth stages
 * last. Validate refuses missing items and counts below 1, which lets the input methods read each
 * item without a null test. Seeds use the same class with further fields, which are checked only
 * when isSeed is set.
 */
#include "game/core/catalogue/recipe_data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/core/catalogue/object_data.h"

namespace core {

ENGINE_REGISTER(RecipeData);

void RecipeData::RecipeResurces::Describe(engine::Fields<RecipeResurces>& fields) {
  fields.Required("count", &RecipeResurces::count);
  fields.Required("item", &RecipeResurces::item);
}

void RecipeData::RandomValue::Describe(engine::Fields<RandomValue>& fields) {
  fields.Optional("min", &RandomValue::min);
  fields.Optional("max", &RandomValue::max);
}

// Draws anew on each call, so code that needs the same number twice must keep the first.
int RecipeData::RandomValue::Value() const { return engine::RandomRange(min, max); }

void RecipeData::Describe(engine::Fields<RecipeData>& fields) {
  fields.Required("id", &RecipeData::id);
  fields.Optional("levelBuild", &RecipeData::levelBuild);
  fields.Optional("time", &RecipeData::time);
  fields.Optional("timePlayerCraft", &RecipeData::timePlayerCraft);
  fields.Optional("tools", &RecipeData::tools);
  fields.Optional("energy", &RecipeData::energy);
  fields.Required("result", &RecipeData::result);
  fields.Optional("resurces", &RecipeData::resurces);
  fields.Optional("isUnlock", &RecipeData::isUnlock);
  fields.Optional("questUnlock", &RecipeData::questUnlock);

  fields.Optional("isSeed", &RecipeData::isSeed);
  fields.Optional("waterConsumptionInSecond", &RecipeData::waterConsumptionInSecond);
  fields.Optional("fertilizerConsumptionInSecond", &RecipeData::fertilizerConsumptionInSecond);
  fields.Optional("productivity", &RecipeData::productivity);
  fields.Optional("harvest", &RecipeData::harvest);
  fields.Optional("timesGrow", &RecipeData::timesGrow);
  fields.Optional("timesGrowTutorial", &RecipeData::timesGrowTutorial);
  fields.Optional("size", &RecipeData::size);
  fields.Optional("prefab", &RecipeData::prefab);
}

void RecipeData::Validate(engine::Problems& problems) const {
  // The item is tested because GetResurces and Containse dereference it unchecked.
  const auto isEmpty = [](const RecipeResurces& part) { return !part.item || part.count <= 0; };
  if (isEmpty(result) || std::ranges::any_of(resurces, isEmpty)) {
    problems.push_back("the result and each input need an item and a count above 0");
  }
  if (isSeed) ValidateSeed(problems);
}

void RecipeData::ValidateSeed(engine::Problems& problems) const {
  // A larger value means slower use: 30 stands for one unit in 30 seconds.
  if (waterConsumptionInSecond <= 0 || fertilizerConsumptionInSecond <= 0) {
    problems.push_back("a seed's water and fertilizer values are seconds per unit, above 0");
  }
  if (timesGrow.empty()) problems.push_back("a seed needs timesGrow");
  if (productivity.min > productivity.max || harvest.min > harvest.max) {
    problems.push_back("a minimum must not exceed its maximum");
  }
}

// Gives one stack for each input, in their order; an item listed twice gives two stacks.
std::vector<FastItem> RecipeData::GetResurces(int count) const {
  std::vector<FastItem> stacks;
  for (const RecipeResurces& input : resurces) {
    // Three crafts of an input of 5 ask for 15; a huge count saturates instead of overflowing.
    stacks.push_back(input.item->GetFastItem(engine::SaturatedProduct(count, input.count)));
  }
  return stacks;
}

bool RecipeData::Containse(engine::Ref<Item> item) const {
  return std::ranges::any_of(
      resurces, [&](const RecipeResurces& input) { return input.item->ID() == item->ID(); });
}

bool RecipeData::IsUnlockRecipe() const {
  // A recipe marked isUnlock but without a quest counts as open, and that test also keeps the call
  // off a null quest.
  return !isUnlock || !questUnlock || questUnlock->IsSuccess();
}

const std::vector<float>& RecipeData::TimesGrow(bool isTutorial) const {
  // The tutorial's times count only if they cover the same number of stages: three against four
  // normal ones are ignored.
  const bool isShortened = isTutorial && isSeed && timesGrowTutorial.size() == timesGrow.size();
  return isShortened ? timesGrowTutorial : timesGrow;
}

}  // namespace core
