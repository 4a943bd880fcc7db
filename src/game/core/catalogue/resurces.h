#pragma once

// Authored lists of items whose counts are rolled: loot, yields and costs. A count is drawn from
// `minCount` up to, but not including, `maxCount`, and is `minCount` when the two are equal.

#include <memory>
#include <vector>

#include "game/core/inventory/inventory_kinds.h"
#include "game/core/items/item.h"

namespace core {

/// A rolled number of one item.
struct Resurce {
  static void Describe(engine::Fields<Resurce>& fields);

  /// One roll, multiplied by `count`.
  FastItem GetResurce(int count = 1) const;

  int minCount = 1;
  int maxCount = 1;
  engine::Ref<Item> resurce;
};

struct Resurces {
  static void Describe(engine::Fields<Resurces>& fields);

  /// The entries to roll: all of them, or a random pick in which one may come up twice.
  std::vector<Resurce> GetItems() const;
  /// One roll, multiplied by `count`, with one stack for each item that came up.
  std::unique_ptr<InfinityInventory> GetResurces(int count = 1) const;

  /// Whether every roll gives the same.
  bool IsFixed() const;

  bool randomCount = false;  ///< The list is a pool, and the counts say how many entries to pick.
  int minCount = 1;
  int maxCount = 1;
  std::vector<Resurce> resurces;
};

/// The cost of one level.
struct Upgrade {
  static void Describe(engine::Fields<Upgrade>& fields);

  /// Every call rolls anew.
  std::vector<FastItem> GetResurces() const;
  bool IsFixed() const { return Resurces{.resurces = resurces}.IsFixed(); }

  std::vector<Resurce> resurces;
};

}  // namespace core
