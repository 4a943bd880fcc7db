#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/values/color.h"
#include "game/core/items/item.h"

namespace core {

struct RareTypeColor {
  static void Describe(engine::Fields<RareTypeColor>& fields);

  RareItemType rareItemType = RareItemType::Defoult;
  engine::Color color;
};

/// The item catalogue. A lookup gives the first match in its order, or nothing.
class ItemsData : public engine::Asset {
 public:
  static void Describe(engine::Fields<ItemsData>& fields);
  void Validate(engine::Problems& problems) const override;

  const std::vector<engine::Ref<Item>>& GetItems() const { return items; }
  engine::Ref<Item> GetItemByID(int id) const;
  /// By its name in the current language.
  engine::Ref<Item> GetItemByName(std::string_view name) const;
  /// `itemType` may be a set.
  std::vector<engine::Ref<Item>> GetItemsByType(ItemType itemType) const;

  engine::Ref<Item> GetItemFuel() const;
  engine::Ref<Item> GetItemWater() const;
  engine::Ref<Item> GetItemFertilizer() const;
  std::vector<engine::Ref<Item>> GetItemsFertilizer() const;
  engine::Ref<Item> GetSoftMoney() const { return GetMoney(MoneyType::Soft); }
  engine::Ref<Item> GetHardMoney() const { return GetMoney(MoneyType::Hard); }

  /// The first trash that holds `count` kinds of garbage, or else the one that holds the most.
  engine::Ref<Item> GetItemTrash(int count) const;

  /// White for a rarity without a colour.
  engine::Color GetRareColor(RareItemType rareItemType) const;

 private:
  void OnLoaded() override;
  engine::Ref<Item> GetMoney(MoneyType moneyType) const;

  std::vector<engine::Ref<Item>> items;
  std::string folder;  ///< Every asset below it is added to `items`, by rising id.
  std::vector<RareTypeColor> rareTypeColors;
};

}  // namespace core
