#pragma once

#include <vector>

#include "game/core/catalogue/quest_condition.h"
#include "game/core/items/item.h"

namespace core {

/// Turns inputs into a result: at a station, at a trader's, or as a plant in a garden bed.
/// The fields at the end say what each value means.
class RecipeData : public engine::Asset {
 public:
  /// So many of an item, for one craft.
  struct RecipeResurces {
    static void Describe(engine::Fields<RecipeResurces>& fields);

    int Count() const { return count; }
    engine::Ref<Item> GetItem() const { return item; }
    FastItem GetFastItem() const { return item->GetFastItem(count); }

    int count = 0;
    engine::Ref<Item> item;
  };

  struct RandomValue {
    static void Describe(engine::Fields<RandomValue>& fields);

    /// A fresh draw from `min` up to, but not including, `max`; `min` when they are equal.
    int Value() const;

    int min = 1;
    int max = 1;
  };

  static void Describe(engine::Fields<RecipeData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// The inputs of `count` crafts.
  std::vector<FastItem> GetResurces(int count = 1) const;
  /// Whether the item is among the inputs.
  bool Containse(engine::Ref<Item> item) const;
  bool Makes(int itemID) const { return result.item->ID() == itemID; }
  /// Whether the player may use it yet.
  bool IsUnlockRecipe() const;

  // Each read is a fresh draw.
  int Productivity() const { return productivity.Value(); }
  int Harvest() const { return harvest.Value(); }
  /// Seconds for each stage but the ripe one; the tutorial's shorter times while it asks for them.
  const std::vector<float>& TimesGrow(bool isTutorial) const;

  int ID() const { return id; }
  int LevelBuild() const { return levelBuild; }
  float Time() const { return time; }
  float TimePlayerCraft() const { return timePlayerCraft; }
  engine::Ref<Item> Tools() const { return tools; }
  int Energy() const { return energy; }
  const RecipeResurces& Result() const { return result; }
  const std::vector<RecipeResurces>& Resurces() const { return resurces; }
  bool IsUnlock() const { return isUnlock; }

  // As a seed
  bool IsSeed() const { return isSeed; }
  float WaterConsumptionInSecond() const { return waterConsumptionInSecond; }
  float FertilizerConsumptionInSecond() const { return fertilizerConsumptionInSecond; }
  int Size() const { return size; }
  /// The plant's template.
  engine::Ref<engine::Node> Prefab() const { return prefab; }

 private:
  void ValidateSeed(engine::Problems& problems) const;

  int id = 0;                 ///< What saved jobs call it. It never changes.
  int levelBuild = 0;         ///< The station level from which it is offered.
  float time = 0;             ///< Seconds for one craft; 0 for one made by hand.
  float timePlayerCraft = 0;  ///< Seconds of the player's own work for one craft.
  engine::Ref<Item> tools;
  int energy = 0;
  RecipeResurces result;
  std::vector<RecipeResurces> resurces;  ///< The inputs of one craft.
  bool isUnlock = false;                 ///< It is locked until `questUnlock` has succeeded.
  engine::Ref<QuestCondition> questUnlock;

  // As a seed
  bool isSeed = false;
  float waterConsumptionInSecond = 0;       ///< Seconds that one unit lasts one plant.
  float fertilizerConsumptionInSecond = 0;  ///< Likewise.
  RandomValue productivity;                 ///< Harvests from one plant.
  RandomValue harvest;                      ///< Items from one harvest.
  std::vector<float> timesGrow;             ///< Seconds for each stage but the ripe one.
  std::vector<float> timesGrowTutorial;     ///< The same, shorter, while the tutorial waits.
  int size = 1;
  engine::Ref<engine::Node> prefab;  ///< The plant.
};

}  // namespace core
