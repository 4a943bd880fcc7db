/*
 * Draws a trader's offer as two lists of icons with amounts, costs and results, both scaled by the
 * chosen count. UpdateView lays out each side as plain entries and then fits the views to them.
 * Laying out the costs also decides canBuild, so a redraw after a change of count or inventory
 * brings the buying state up to date.
 */
#include "game/ui/world_menus/crafting/trader_recipe_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/text/label.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/utility.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/kit/recipes/recource_view.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

using engine::Ref;

// Money of another type is not split into coins, but shown as one entry like an ordinary item.
bool IsCoins(const core::Item& item) {
  return item.IsMoney() && item.GetMoneyType() == core::MoneyType::Soft;
}

std::string PriceText(int amount, bool isShort) {
  return fmt::format("<color=#{}>{}</color>", isShort ? "FF0000" : "000000", amount);
}

}  // namespace

ENGINE_REGISTER(TraderRecipeView);

void TraderRecipeView::Describe(engine::Fields<TraderRecipeView>& fields) {
  fields.Base<RecipeView>();
  fields.Required("reciptItemsPrefab", &TraderRecipeView::reciptItemsPrefab);
  fields.Required("resultItemsPrefab", &TraderRecipeView::resultItemsPrefab);
}

void TraderRecipeView::UpdateView() {
  if (!recipeData || !playerInventory) return;
  const core::RecipeData::RecipeResurces& result = recipeData->Result();
  for (const Ref<engine::Label>& label : nameText) label->SetText(result.GetItem()->NameItem());

  // Reset before the layout, because LayOut can clear the flag but does not set it. Without this,
  // one offer out of reach would stay so on later redraws.
  canBuild = true;
  Show(LayOut(recipeData->GetResurces(), Side::Costs), reciptItems, reciptItemsPrefab);
  Show(LayOut({result.GetFastItem()}, Side::Results), resultItems, resultItemsPrefab);
  GetNode().SetActive(recipeData->IsUnlockRecipe());
}

std::vector<TraderRecipeView::Entry> TraderRecipeView::LayOut(
    const std::vector<core::FastItem>& stacks, Side side) {
  const bool isCost = side == Side::Costs;
  std::vector<Entry> entries;
  for (const core::FastItem& stack : stacks) {
    const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(stack.ID());
    // A cost of 5 at a count of 3 needs 15; a player who holds 12 is short, and canBuild is
    // cleared.
    const int needed = stack.Count() * countCraft;
    const int held = playerInventory->GetCount(stack.ID(), true);
    if (isCost && held < needed) canBuild = false;

    if (!IsCoins(*item)) {
      entries.push_back(
          {item->Icon(), isCost ? RecourceView::CostText(held, needed) : std::to_string(needed)});
      continue;
    }
    // The price is split by denomination, and each index also picks the coin's icon. Amounts of 0,
    // 3 and 20 give two entries, as zeros are skipped. Shortage is judged on the whole sum, so all
    // coins of one price share a colour.
    const auto amounts = core::Utility::ConvertMoney(needed);
    for (std::size_t coin = 0; coin < amounts.size(); ++coin) {
      const int amount = amounts[coin];
      if (amount == 0) continue;
      entries.push_back({item->IconMoney().at(coin),
                         isCost ? PriceText(amount, held < needed) : std::to_string(amount)});
    }
  }
  return entries;
}

void TraderRecipeView::Show(const std::vector<Entry>& entries,
                            std::vector<Ref<RecourceView>>& views, Ref<RecourceView> original) {
  // Brings the number of views in line with the entries, so one index serves both lists below.
  ResizeCopies(views, original, entries.size());
  for (std::size_t index = 0; index < entries.size(); ++index) {
    views[index]->Init(entries[index].icon, entries[index].text);
  }
}

}  // namespace ui
