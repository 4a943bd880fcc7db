#pragma once

#include <optional>
#include <vector>

#include "game/ui/kit/recipes/recipe_view.h"

namespace ui {

/// What a menu of recipes preselects for a player whose current quest asks for an item.
struct QuestOrder {
  /// With the first of the cards that makes that item, if any does.
  static std::optional<QuestOrder> Among(const std::vector<engine::Ref<RecipeView>>& cards,
                                         const player::PlayerInventory& inventory);

  engine::Ref<RecipeView> card;
  int count = 1;  ///< So many make up for what the player lacks.
};

}  // namespace ui
