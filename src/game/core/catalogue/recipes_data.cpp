/*
 * Holds the recipes listed in the asset itself together with those gathered from its folder, and
 * finds one by id or by the item it makes.
 */
#include "game/core/catalogue/recipes_data.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/catalogue_list.h"

namespace core {

ENGINE_REGISTER(RecipesData);

void RecipesData::Describe(engine::Fields<RecipesData>& fields) {
  fields.Optional("recipes", &RecipesData::recipes);
  fields.Optional("folder", &RecipesData::folder);
}

void RecipesData::OnLoaded() { CollectFolder(folder, recipes); }

void RecipesData::Validate(engine::Problems& problems) const { CheckUniqueIds(recipes, problems); }

engine::Ref<RecipeData> RecipesData::GetRecipeDataByID(int id) const {
  return FindFirst(recipes, [id](const RecipeData& recipe) { return recipe.ID() == id; });
}

// Several recipes may make the same item, since only ids are checked for being unique, so the
// order of the list decides.
engine::Ref<RecipeData> RecipesData::GetRecipeDataByResult(int itemID) const {
  return FindFirst(recipes, [itemID](const RecipeData& recipe) { return recipe.Makes(itemID); });
}

}  // namespace core
