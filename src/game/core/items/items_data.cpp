/*
 * Answers item lookups from one list, `items`, whose order decides which of several matches wins.
 * OnLoaded passes that list and `folder` to CollectFolder, and Validate reports content that would
 * break what the lookups promise: shared ids, no trash, money out of order, a rarity without a
 * colour. A lookup that matches nothing gives an empty reference, so callers have to test for it.
 */
#include "game/core/items/items_data.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/catalogue_list.h"

namespace core {

ENGINE_REGISTER(ItemsData);

void RareTypeColor::Describe(engine::Fields<RareTypeColor>& fields) {
  fields.Required("rareItemType", &RareTypeColor::rareItemType);
  fields.Required("color", &RareTypeColor::color);
}

void ItemsData::Describe(engine::Fields<ItemsData>& fields) {
  fields.Optional("items", &ItemsData::items);
  fields.Optional("folder", &ItemsData::folder);
  fields.Optional("rareTypeColors", &ItemsData::rareTypeColors);
}

void ItemsData::OnLoaded() { CollectFolder(folder, items); }

void ItemsData::Validate(engine::Problems& problems) const {
  // GetItemByID stops at the first match, so a second item with the same id could never be found
  // by it.
  CheckUniqueIds(items, problems);
  // GetItemTrash falls back to the largest trash, so its result is empty only when there is no
  // trash at all.
  if (!GetItemTrash(0)) problems.push_back("there must be at least one Trash item");

  // The money inventory has its slots in this order, and the save lists them by place.
  const std::array moneyOrder{MoneyType::Soft, MoneyType::Hard, MoneyType::Ticket};
  const auto moneyTypeOf = [](engine::Ref<Item> item) { return item->GetMoneyType(); };
  // The lengths are compared too: a missing or a fourth money item fails just as a swapped pair
  // does.
  if (!std::ranges::equal(GetItemsByType(ItemType::Money), moneyOrder, {}, moneyTypeOf)) {
    problems.push_back("money must be listed as gold, crystal, ticket");
  }

  // Only rarities that some item uses are checked; an unused one may go without a colour.
  const auto lacksColor = [this](const Item& item) {
    return std::ranges::count(rareTypeColors, item.GetRareItemType(),
                              &RareTypeColor::rareItemType) == 0;
  };
  if (const engine::Ref<Item> item = FindFirst(items, lacksColor)) {
    problems.push_back(fmt::format("the rarity of {} has no colour", item->Name()));
  }
}

engine::Ref<Item> ItemsData::GetItemByID(int id) const {
  return FindFirst(items, [id](const Item& item) { return item.ID() == id; });
}

engine::Ref<Item> ItemsData::GetItemByName(std::string_view name) const {
  return FindFirst(items, [name](const Item& item) { return item.NameItem() == name; });
}

// With Food | Tool the set is 1 | 64 = 65, and a Tool matches because 64 & 65 is not zero.
std::vector<engine::Ref<Item>> ItemsData::GetItemsByType(ItemType itemType) const {
  return FindAll(items, [=](const Item& item) { return IsAmong(item.GetItemType(), itemType); });
}

engine::Ref<Item> ItemsData::GetItemFuel() const { return FindFirst(items, &Item::IsFuel); }

engine::Ref<Item> ItemsData::GetItemWater() const { return FindFirst(items, &Item::IsWater); }

engine::Ref<Item> ItemsData::GetItemFertilizer() const {
  return FindFirst(items, &Item::IsFertilizer);
}

std::vector<engine::Ref<Item>> ItemsData::GetItemsFertilizer() const {
  return FindAll(items, &Item::IsFertilizer);
}

engine::Ref<Item> ItemsData::GetMoney(MoneyType moneyType) const {
  return FindFirst(
      items, [=](const Item& item) { return item.IsMoney() && item.GetMoneyType() == moneyType; });
}

// Takes the first that fits, not the tightest: with trash holding 2, 5 and 3 in that order, a
// count of 3 gives the 5, and so does a count of 6, as the largest.
engine::Ref<Item> ItemsData::GetItemTrash(int count) const {
  engine::Ref<Item> largest;
  for (const engine::Ref<Item> trash : GetItemsByType(ItemType::Trash)) {
    if (trash->CountGarbageSort() >= count) return trash;
    if (!largest || trash->CountGarbageSort() > largest->CountGarbageSort()) largest = trash;
  }
  return largest;
}

engine::Color ItemsData::GetRareColor(RareItemType rareItemType) const {
  const auto found = std::ranges::find(rareTypeColors, rareItemType, &RareTypeColor::rareItemType);
  return found == rareTypeColors.end() ? engine::kWhite : found->color;
}

}  // namespace core
