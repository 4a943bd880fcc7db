#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/values/math.h"
#include "game/core/items/fast_item.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace core {

/// An entry of the item catalogue. The fields at the end say what each value means.
class Item : public engine::Asset {
 public:
  static void Describe(engine::Fields<Item>& fields);
  void Validate(engine::Problems& problems) const override;

  /// A new stack. A hoverboard's lifetime, or that of any item that has one, starts now.
  FastItem GetFastItem(int count, FastItem::Additives additiveItems = {}) const;
  FastItemAdditive GetFastItemAdditive(int count) const { return {id, itemType, count}; }
  /// What one unit becomes inside a trash bag, if anything.
  std::optional<FastItemAdditive> ConvertTrashItem() const;

  // In the current language.
  std::string NameItem() const;
  std::string DescriptionItem() const;

  bool IsMoney() const { return itemType == ItemType::Money; }
  bool IsResources() const { return itemType == ItemType::Resources; }
  bool IsFood() const { return itemType == ItemType::Food; }
  bool IsTrash() const { return itemType == ItemType::Trash; }
  bool IsHoverboard() const { return itemType == ItemType::Hoverboard; }
  bool IsSkin() const { return itemType == ItemType::Body; }

  engine::Ref<engine::Sprite> AdditiveIcon() const { return additiveIcon ? additiveIcon : icon; }
  bool UseInRandomQuests() const { return useInRandomQuests && !IsMoney(); }
  float LifetimePerSecons() const;

  int ID() const { return id; }
  const std::string& NamKey() const { return nameItem; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  ItemType GetItemType() const { return itemType; }
  RareItemType GetRareItemType() const { return rareItemType; }
  int Price() const { return price; }
  int MaxCountOnSlot() const { return maxCountOnSlot; }
  bool IsQuestItem() const { return isQuestItem; }

  // In the hand
  engine::Ref<engine::Node> Prefab() const { return prefab; }
  engine::Vector3 PositionOnHand() const { return positionOnHand; }
  engine::Vector3 RotationOnHand() const { return rotationOnHand; }

  // As fuel, water or fertilizer
  bool IsFuel() const { return isFuel; }
  float TimeBurning() const { return timeBurning; }
  bool IsWater() const { return isWater; }
  bool IsFertilizer() const { return isFertilizer; }
  float FertilizerMultiplierWater() const { return fertilizerMultiplierWater; }
  float FertilizerMultiplierGrow() const { return fertilizerMultiplierGrow; }
  float PollutionGround() const { return pollutionGround; }
  float PollutionWater() const { return pollutionWater; }
  float PollutionAir() const { return pollutionAir; }

  // As money or clothing
  MoneyType GetMoneyType() const { return moneyType; }
  const std::vector<engine::Ref<engine::Sprite>>& IconMoney() const { return iconMoney; }
  const std::string& SkinKey() const { return skinKey; }

  // As trash
  int CountGarbageSort() const { return countGarbageSort; }
  int PriceReturn() const { return priceReturn; }
  float TimeSort() const { return timeSort; }

  // When dropped
  float TimeToStartTrash() const { return timeToStartTrash; }
  float GroundPollutionPerMinute() const { return groundPollutionPerMinute; }
  float WaterPollutionPerMinute() const { return waterPollutionPerMinute; }
  float AirPollutionPerMinute() const { return airPollutionPerMinute; }

 private:
  int id = 0;                   ///< What stacks and saves call it. It never changes.
  std::string nameItem;         ///< A key of the table "Items".
  std::string descriptionItem;  ///< Likewise.
  engine::Ref<engine::Sprite> icon;
  engine::Ref<engine::Sprite> additiveIcon;
  ItemType itemType = ItemType::None;
  RareItemType rareItemType = RareItemType::Defoult;
  int price = 0;  ///< Its worth in gold, by which orders are sized.
  bool useInRandomQuests = true;
  int maxCountOnSlot = 10;
  bool isQuestItem = false;

  // In the hand
  engine::Ref<engine::Node> prefab;
  engine::Vector3 positionOnHand;
  engine::Vector3 rotationOnHand;  ///< Euler angles.

  // As fuel, water or fertilizer
  bool isFuel = false;
  float timeBurning = 1;  ///< Seconds for one unit.
  bool isWater = false;
  bool isFertilizer = false;
  float fertilizerMultiplierWater = 1;  ///< On the bed's use of water.
  float fertilizerMultiplierGrow = 1;   ///< On its plants' growth.
  float pollutionGround = 0;  ///< Added for each minute burnt, or each unit of fertilizer used.
  float pollutionWater = 0;
  float pollutionAir = 0;

  // As money or clothing
  MoneyType moneyType = MoneyType::Soft;
  std::vector<engine::Ref<engine::Sprite>> iconMoney;  ///< For each denomination, largest first.
  std::string skinKey;  ///< The outfit that the player shows while wearing it.

  // As trash
  int countGarbageSort = 0;  ///< How many kinds of garbage the sorting game deals.
  int priceReturn = 0;       ///< Energy for an undo in that game, after the free ones.
  float timeSort = 0;        ///< Seconds.

  // When dropped
  float timeToStartTrash = 60;  ///< Seconds until its pile turns into trash.
  float groundPollutionPerMinute = 1;
  float waterPollutionPerMinute = 1;
  float airPollutionPerMinute = 1;
  engine::Ref<Item> convertTrash;  ///< What it becomes inside that trash.
  int convertTrashCount = 0;       ///< For each unit; 0 counts as 1.

  float lifetimePerDay = 0;  ///< Days until a new stack expires; 0 for never.
};

/// An item that can be eaten. It works through timed buffs.
class FoodItem : public Item {
 public:
  static void Describe(engine::Fields<FoodItem>& fields);
  void Validate(engine::Problems& problems) const override;

  int AddEnergy() const { return addEnergy; }
  int TimeAddEnergy() const { return timeAddEnergy; }
  int AddMaxEnergy() const { return addMaxEnergy; }
  int TimeAddMaxEnergy() const { return timeAddMaxEnergy; }

 private:
  int addEnergy = 0;
  int timeAddEnergy = 0;  ///< Seconds over which the energy is paid out; 0 for at once.
  int addMaxEnergy = 0;
  int timeAddMaxEnergy = 0;  ///< Seconds for which the maximum stays raised.
};

}  // namespace core
