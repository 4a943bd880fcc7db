/*
 * Supplies the rows from which the order board's generator works, and turns a row's building kinds
 * into items an order may ask for. The fields are filled through the Describe functions;
 * GetResources then filters a building's recipes, and GetValue draws a number from a range.
 */
#include "game/quests/data/random_quest_data.h"

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/items/item.h"

namespace quests {

ENGINE_REGISTER(RandomQuestData);

void RandomValue::Describe(engine::Fields<RandomValue>& fields) {
  fields.Optional("min", &RandomValue::min);
  fields.Optional("max", &RandomValue::max);
}

int RandomValue::GetValue() const { return engine::RandomRange(min, max); }

void CraftObjectForQuest::Describe(engine::Fields<CraftObjectForQuest>& fields) {
  fields.Optional("Level", &CraftObjectForQuest::Level);
  fields.Required("Data", &CraftObjectForQuest::Data);
}

// Price is tested for a single piece, so with `maxPrice` 50 an item priced 50 passes and one
// priced 51 does not. Two recipes with the same result list it twice.
std::vector<core::FastItem> CraftObjectForQuest::GetResources(float maxPrice) const {
  std::vector<core::FastItem> resources;
  for (const engine::Ref<core::RecipeData>& recipe : Data->Recips()) {
    const engine::Ref<core::Item> item = recipe->Result().GetItem();
    if (recipe->LevelBuild() <= Level && static_cast<float>(item->Price()) <= maxPrice &&
        item->UseInRandomQuests()) {
      resources.push_back(item->GetFastItem(1));
    }
  }
  return resources;
}

void RandomQuestData::Describe(engine::Fields<RandomQuestData>& fields) {
  fields.Required("level", &RandomQuestData::level);
  fields.Optional("craftObjects", &RandomQuestData::craftObjects);
  fields.Optional("priceResources", &RandomQuestData::priceResources);
  fields.Optional("relation", &RandomQuestData::relation);
}

}  // namespace quests
