#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/base/values/color.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/core/catalogue/resurces.h"

namespace engine {
class Sound;
}

namespace core {

struct LocationObject;

/// What one hit on an object costs.
struct Price {
  static void Describe(engine::Fields<Price>& fields);

  int Energy() const { return energy; }
  int DurabilityTool() const { return durabilityTool; }

  int energy = 0;
  int durabilityTool = 0;
};

/// How many of a kind may stand at one level of the farm.
struct CountBuildOnLevelFarm {
  static void Describe(engine::Fields<CountBuildOnLevelFarm>& fields);

  int Count() const { return count; }
  int LevelFarm() const { return levelFarm; }

  int count = 1;
  int levelFarm = 0;
};

/// A kind of world object: its texts, its template, and the numbers of each thing that it can do.
/// The fields at the end say what each value means.
class ObjectData : public engine::Asset {
 public:
  static void Describe(engine::Fields<ObjectData>& fields);
  void Validate(engine::Problems& problems) const override;

  // In the current language.
  std::string NameBuild() const;
  std::string DescriptionBuild() const;

  // Each read draws one of the kind's sounds, if it has any.
  engine::Ref<engine::Sound> DamageSound() const;
  engine::Ref<engine::Sound> BuildSound() const;

  float Pollution() const { return pollutionGround + pollutionWater + pollutionAir; }

  /// The first recipe that makes the item, if the kind can craft.
  engine::Ref<RecipeData> GetRecipe(int itemID) const;
  engine::Ref<RecipeData> GetRecipe(engine::Ref<Item> item) const { return GetRecipe(item->ID()); }
  /// Whether the kind can give the item. It rolls, so the answer for rare loot varies.
  bool IsContainsItem(engine::Ref<Item> item) const;
  /// The same, but a recipe counts only while it needs a level above `currentLevel`.
  bool IsContainsItemAndNeedUpdate(int currentLevel, engine::Ref<Item> item) const;

  // Upgrades. Ask whether the maximum is reached before asking for the next cost.
  int GetMaxUpgrade() const { return static_cast<int>(upgrades.size()); }
  bool IsMaxUpgrade(int currentLevel) const { return currentLevel >= GetMaxUpgrade(); }
  std::vector<FastItem> GetUpgrade(int currentLevel) const;
  float GetUpgradeFactor(int currentLevel) const;
  /// One for each level, from level 0.
  const std::vector<float>& UpgradesFactor() const { return upgradesFactor; }
  int GetUpgradeCountInSlotOnMining(int currentLevel) const;
  // A stock's level is told by `currentSlotCount`, the cap of its slots.
  bool IsMaxUpgradeStock(int currentSlotCount) const;
  std::vector<FastItem> GetUpgradeStock(int currentSlotCount) const;

  /// How many may stand at that level of the farm; 1 for a level that is not listed.
  int GetMaxCountInLevel(int levelFarm) const;
  /// The next listed level of the farm that allows more than this one, or -1.
  int GetNextCountUPLevel(int levelFarm) const;
  /// The price of the place for building number `count`, when `maxCount` are allowed.
  int GetPriceUnlockBuild(int count, int maxCount) const;

  // The buildings of this kind that the player has taken back into the build basket.
  int GetCountInBacket() const;
  int GetLevelInBacket() const;
  const LocationObject* GetLocationObject() const;  ///< Valid until the basket changes.
  void RemoveOnBacket() const;

  // Identity
  int ID() const { return id; }
  const std::string& NameKeyBuild() const { return nameBuild; }
  engine::Ref<engine::Sprite> Icon() const { return icon; }
  engine::Ref<engine::Sprite> ActionIcon() const { return actionIcon; }
  engine::Ref<engine::Sprite> ActionPickupHand() const { return actionPickupHand; }
  const engine::AssetReference& AssetReferencePrefab() const { return assetReferencePrefab; }
  engine::Ref<ObjectData> FoundationOrParent() const { return foundationOrParent; }
  engine::Color OutlineColor() const { return outlineColor; }
  float OutlineWidth() const { return outlineWidth; }

  // What it holds
  bool IsGrowObject() const { return isGrowObject; }
  const std::vector<Resurces>& GrowResurces() const { return growResurces; }
  const Resurces& Resources() const { return resurces; }
  bool ShowMiniInventory() const { return showMiniInventory; }
  bool PickUpResurces() const { return pickUpResurces; }
  int EnergyPickUpResurces() const { return energyPickUpResurces; }

  // Destruction
  bool UseDurability() const { return useDurability; }
  int Durability() const { return durability; }
  const std::vector<engine::Ref<Item>>& Tools() const { return tools; }
  const Price& GetPrice() const { return price; }
  float PollutionGround() const { return pollutionGround; }
  float PollutionWater() const { return pollutionWater; }
  float PollutionAir() const { return pollutionAir; }

  // Building
  bool CanBuild() const { return canBuild; }
  bool UseFoundation() const { return useFoundation; }
  const engine::AssetReference& AssetReferencePrefabFoundation() const {
    return assetReferencePrefabFoundation;
  }
  const engine::AssetReference& AssetReferencefxBuild() const { return assetReferencefxBuild; }
  const Resurces& BuildResurces() const { return buildResurces; }
  float TimeBuild() const { return timeBuild; }
  int Energy() const { return energy; }
  bool CanRotation() const { return canRotate; }
  int MinLevelFarm() const { return minLevelFarm; }
  int PriceBuild() const { return priceBuild; }
  const std::vector<CountBuildOnLevelFarm>& CountBuildOnLevelFarms() const {
    return countBuildOnLevelFarms;
  }
  bool CanBuySlot() const { return canBuySlot; }

  // Crafting
  bool CanCraft() const { return canCraft; }
  const std::vector<engine::Ref<RecipeData>>& Recips() const { return recipes; }
  bool UseFuel() const { return useFuel; }
  int MaxCountSlots() const { return maxCountSlots; }
  int MaxCountInSlot() const { return maxCountInSlot; }

  // Garden
  bool IsGarden() const { return isGarden; }
  int StartCountWaterSlots() const { return startCountWaterSlots; }
  int MaxCountWaterSlots() const { return maxCountWaterSlots; }
  int MaxCountWaterInSlots() const { return maxCountWaterInSlots; }
  int StartCountFertilizerSlots() const { return startCountFertilizerSlots; }
  int MaxCountFertilizerSlots() const { return maxCountFertilizerSlots; }
  int MaxCountFertilizerInSlots() const { return maxCountFertilizerInSlots; }

  // Storage
  bool IsStorage() const { return isStorage; }
  bool IsStock() const { return isStock; }
  bool IsNotStock() const { return !isStock; }
  bool IsStorageOrStock() const { return isStorage || isStock; }
  int MaxCountSlotsInInventory() const { return maxCountSlotsInInventory; }
  ItemType ItemTypes() const { return itemTypes; }
  int StartCountOnStock() const { return startCountOnStock; }
  int StepCountOnStock() const { return stepCountOnStock; }

  // Use
  bool CanUse() const { return canUse; }
  const Resurces& NeedResurces() const { return needResurces; }

  // Growth
  bool IsGrow() const { return isGrow; }
  float MinPollutionGroundForGrow() const { return minPollutionGroundForGrow; }
  float MinPollutionWaterForGrow() const { return minPollutionWaterForGrow; }
  float MinPollutionAirForGrow() const { return minPollutionAirForGrow; }

  // Dirt and cleaning
  bool IsDirtObject() const { return isDirtOrClearObject; }
  bool IsClearObject() const { return isDirtOrClearObject; }
  float GroundPollutionPerMinute() const { return groundPollutionPerMinute; }
  float WaterPollutionPerMinute() const { return waterPollutionPerMinute; }
  float AirPollutionPerMinute() const { return airPollutionPerMinute; }

  // Mining
  bool IsMining() const { return isMining; }
  const Resurces& MinigResurces() const { return minigResurces; }
  float TimeMiningPerSecond() const { return timeMiningPerSecond; }
  float MinMiningPollutionGround() const { return minMiningPollutionGround; }
  float MinMiningPollutionWater() const { return minMiningPollutionWater; }
  float MinMiningPollutionAir() const { return minMiningPollutionAir; }
  int PriseAddSlotMining() const { return priseAddSlotMining; }
  int StartSlotsMining() const { return startSlotsMining; }
  int MaxSlotsMining() const { return maxSlotsMining; }

  // Factory
  bool IsFactoryStorage() const { return isFactoryStorage; }
  bool IsFactoryProduction() const { return isFactoryProduction; }
  int MaxCountPollution() const { return maxCountPollution; }
  const Resurces& PollutionResurces() const { return pollutionResurces; }
  float GroundPollution() const { return groundPollution; }
  float WaterPollution() const { return waterPollution; }
  float AirPollution() const { return airPollution; }

 private:
  bool RollsItem(engine::Ref<Item> item) const;
  int StockLevel(int currentSlotCount) const;

  // Identity
  int id = 0;             ///< What saved objects call their kind. It never changes.
  std::string nameBuild;  ///< A key of the table "Builds", by which quests name the kind too.
  std::string descriptionBuild;  ///< A key of the same table.
  engine::Ref<engine::Sprite> icon;
  engine::Ref<engine::Sprite> actionIcon;  ///< On the action button while the object is targeted.
  engine::Ref<engine::Sprite> actionPickupHand;  ///< The same, for a station with goods to collect.
  engine::AssetReference assetReferencePrefab;
  engine::Ref<ObjectData> foundationOrParent;  ///< The kind that this one stems from.
  engine::Color outlineColor;
  float outlineWidth = 2;

  // What it holds
  bool isGrowObject = false;           ///< It grows in stages, each with resources of its own.
  std::vector<Resurces> growResurces;  ///< By stage.
  Resurces resurces;
  bool showMiniInventory = false;  ///< Using it opens the loot panel.
  bool pickUpResurces = false;     ///< Using it picks everything up.
  int energyPickUpResurces = 0;

  // Destruction
  bool useDurability = false;
  int durability = 1;                    ///< The hits that it takes.
  std::vector<engine::Ref<Item>> tools;  ///< Any of these can work it.
  Price price;                           ///< Of one hit.
  std::vector<engine::Ref<engine::Sound>> damageSounds;
  float pollutionGround = 0;  ///< Added to its zone when it goes; negative for rubbish.
  float pollutionWater = 0;
  float pollutionAir = 0;

  // Building
  bool canBuild = false;
  bool useFoundation = false;  ///< A construction site is placed first.
  engine::AssetReference assetReferencePrefabFoundation;
  engine::AssetReference assetReferencefxBuild;  ///< Shown when the building is finished.
  Resurces buildResurces;
  float timeBuild = 2;  ///< Seconds.
  int energy = 2;
  std::vector<engine::Ref<engine::Sound>> buildSounds;
  bool canRotate = true;
  int minLevelFarm = 0;
  int priceBuild = 0;
  std::vector<CountBuildOnLevelFarm> countBuildOnLevelFarms;  ///< How many may stand.
  bool canBuySlot = true;      ///< Places above that number can be bought.
  int priceBuySlot = 0;        ///< Of the first such place.
  int priceBuySlotFactor = 0;  ///< Each further one costs this many times more.

  // Crafting
  bool canCraft = false;
  std::vector<engine::Ref<RecipeData>> recipes;  ///< In the order of the menu.
  bool useFuel = false;
  int maxCountSlots = 4;  ///< For fuel.
  int maxCountInSlot = 10;

  // Garden
  bool isGarden = false;
  int startCountWaterSlots = 1;
  int maxCountWaterSlots = 1;
  int maxCountWaterInSlots = 10;
  int startCountFertilizerSlots = 1;
  int maxCountFertilizerSlots = 1;
  int maxCountFertilizerInSlots = 10;

  // Storage
  bool isStorage = false;
  bool isStock = false;              ///< It has one permanent slot for each item of `itemTypes`.
  int maxCountSlotsInInventory = 0;  ///< The slots of a storage that is no stock.
  ItemType itemTypes = ItemType::None;
  int startCountOnStock = 0;  ///< The cap of each slot of a new stock.
  int stepCountOnStock = 0;   ///< What an upgrade adds to that cap.

  // Use
  bool canUse = false;
  Resurces needResurces;

  // Growth
  bool isGrow = false;
  float minPollutionGroundForGrow = 0;  ///< The cleanliness that its zone needs, in percent.
  float minPollutionWaterForGrow = 0;
  float minPollutionAirForGrow = 0;

  // Dirt and cleaning
  bool isDirtOrClearObject = false;
  float groundPollutionPerMinute = 0;  ///< Dirt adds this much, and a cleaner removes it.
  float waterPollutionPerMinute = 0;
  float airPollutionPerMinute = 0;

  // Mining
  bool isMining = false;
  Resurces minigResurces;              ///< The yield of one round.
  float timeMiningPerSecond = 0;       ///< Seconds for one round.
  float minMiningPollutionGround = 0;  ///< The cleanliness that its zone must exceed, from 0 to 1.
  float minMiningPollutionWater = 0;
  float minMiningPollutionAir = 0;
  int priseAddSlotMining = 4;
  int startSlotsMining = 1;
  int maxSlotsMining = 8;

  // Factory
  bool isFactoryStorage = false;
  bool isFactoryProduction = false;
  int maxCountPollution = 0;   ///< A storage's capacity, before its level's factor.
  Resurces pollutionResurces;  ///< What it gets for each unit of pollution.
  float groundPollution = 0;   ///< Released when a full one empties, before its level's factor.
  float waterPollution = 0;
  float airPollution = 0;

  // Upgrades, by the current level
  std::vector<Upgrade> upgrades;
  std::vector<float> upgradesFactor;
  std::vector<int> countsInSlotOnMinig;
};

}  // namespace core
