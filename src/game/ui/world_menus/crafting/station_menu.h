#pragma once

#include <vector>

#include "game/ui/world_menus/building/building_menu.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace core {
struct FastItem;
class Item;
class RecipeData;
}  // namespace core

namespace objects {
class CraftObject;
}

namespace player {
class PlayerInventory;
}  // namespace player

namespace ui {

class RecipeView;

/// What the menus of a crafting station and of a trader share: a list of recipe cards, of which one
/// is chosen with a count.
class StationMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<StationMenu>& fields);

  virtual void Init(engine::Ref<player::PlayerController> player,
                    engine::Ref<objects::CraftObject> station, engine::Vector3 cameraOffset,
                    engine::Vector3 playerOffset);

 protected:
  /// One card for each, with none chosen. A card that was there keeps its count.
  void ShowRecipes(const std::vector<engine::Ref<core::RecipeData>>& recipes);
  /// Chooses the card, if there is one, and scrolls to it.
  void ChooseFirst(engine::Ref<RecipeView> card);
  /// The card that makes what the current quest asks for, set to the missing amount; or the first.
  engine::Ref<RecipeView> SuggestCard() const;
  /// Compares every card anew with what the player holds.
  void UpdateCards() const;
  /// What the chosen card gives at its count.
  core::FastItem ChosenGoods() const;

  void Add() { ChangeCount(1); }
  void Remove() { ChangeCount(-1); }
  player::PlayerInventory& Inventory() const;

  /// Follows the chosen card and its count. There is one.
  virtual void UpdateButtons() = 0;
  /// Whether a quest that asks for the item chooses a card.
  virtual bool Suggests(const core::Item& /*item*/) const { return true; }

  engine::Ref<objects::CraftObject> craftObject;
  std::vector<engine::Ref<RecipeView>> recipeViews;
  engine::Ref<RecipeView> currentRecipeView;

 private:
  void OnClick(engine::Ref<RecipeView> card);
  void ChangeCount(int step);
  engine::Routine UpdatePositionScroll();

  engine::Ref<RecipeView> recipeViewPrefab;
  engine::Ref<engine::ScrollView> scrollRecipes;
};

}  // namespace ui
