#pragma once

#include <string>
#include <vector>

#include "game/core/catalogue/recipe_data.h"

namespace core {

/// The recipe catalogue. A lookup gives the first match in its order, or nothing.
class RecipesData : public engine::Asset {
 public:
  static void Describe(engine::Fields<RecipesData>& fields);
  void Validate(engine::Problems& problems) const override;

  const std::vector<engine::Ref<RecipeData>>& Data() const { return recipes; }
  engine::Ref<RecipeData> GetRecipeDataByID(int id) const;
  engine::Ref<RecipeData> GetRecipeDataByResult(int itemID) const;
  engine::Ref<RecipeData> GetRecipeDataByResult(engine::Ref<Item> item) const {
    return GetRecipeDataByResult(item->ID());
  }

 private:
  void OnLoaded() override;

  std::vector<engine::Ref<RecipeData>> recipes;
  std::string folder;  ///< Every asset below it is added to `recipes`, by rising id.
};

}  // namespace core
