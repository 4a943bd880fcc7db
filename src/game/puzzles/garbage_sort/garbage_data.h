#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/fields/fields_fwd.h"
#include "game/core/items/fast_item.h"

namespace engine {
class Node;
}

namespace core {
class Item;
}

namespace puzzles {

/// One kind of garbage in the sorting game: how its pieces look and what sorting it yields.
/// Pieces are told apart by `id` alone, so every kind needs its own.
class GarbageData : public engine::Asset {
 public:
  static void Describe(engine::Fields<GarbageData>& fields);
  void Validate(engine::Problems& problems) const override;

  int ID() const { return id; }
  const std::string& Name() const { return nameGarbage; }
  engine::Ref<core::Item> Item() const { return item; }
  /// The template of a piece; it carries a `GarbageView`.
  engine::Ref<engine::Node> Prefab() const { return garbagePrefab; }
  /// The yield: `item`, as many as a roll from `minCountItem` up to, not including,
  /// `maxnCountItem` (exactly `minCountItem` when the two are equal).
  core::FastItem FItem() const;

 private:
  int id = 0;
  std::string nameGarbage;
  engine::Ref<engine::Node> garbagePrefab;
  engine::Ref<core::Item> item;
  int minCountItem = 1;
  int maxnCountItem = 1;
};

}  // namespace puzzles
