#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/core/items/fast_item.h"

namespace core {
class ObjectData;
}

namespace quests {

/// A range of whole numbers, of which the upper end is never drawn.
struct RandomValue {
  static void Describe(engine::Fields<RandomValue>& fields);

  int Min() const { return min; }
  int Max() const { return max; }
  /// From `min` up to, but not including, `max`.
  int GetValue() const;

  int min = 0;
  int max = 0;
};

/// A kind of building whose recipes may supply the items of orders, from a level of the farm.
struct CraftObjectForQuest {
  static void Describe(engine::Fields<CraftObjectForQuest>& fields);

  /// One of each result that its recipes up to `Level` make, that orders may ask for, and that
  /// costs at most `maxPrice`; in the order of its recipes.
  std::vector<core::FastItem> GetResources(float maxPrice) const;

  int Level = 0;
  engine::Ref<core::ObjectData> Data;
};

/// One row of the order board's generator: what its orders of one level are made of.
class RandomQuestData : public engine::Asset {
 public:
  static void Describe(engine::Fields<RandomQuestData>& fields);

  int Level() const { return level; }
  const std::vector<CraftObjectForQuest>& CraftObjects() const { return craftObjects; }
  const RandomValue& PriceResources() const { return priceResources; }  ///< Of a whole order.
  int Relation() const { return relation; }  ///< Points that an order is worth.

 private:
  int level = 0;
  std::vector<CraftObjectForQuest> craftObjects;
  RandomValue priceResources;
  int relation = 0;
};

}  // namespace quests
