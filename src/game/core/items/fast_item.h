#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/values/date_time.h"
#include "game/core/items/item_type.h"

namespace core {

struct FastItem;

/// The id of a stack that holds nothing.
inline constexpr int kNoItem = -1;

/// An item carried inside another, such as the sortable contents of a rubbish bag.
struct FastItemAdditive {
  static void Describe(engine::Fields<FastItemAdditive>& fields);
  static FastItemAdditive None() { return {}; }

  FastItemAdditive() = default;
  FastItemAdditive(int id, ItemType itemType, int count)
      : id(id), type(static_cast<int>(itemType)), count(count) {}

  int ID() const { return id; }
  ItemType GetItemType() const { return static_cast<ItemType>(type); }
  int Count() const { return count; }
  void SetCount(int value) { count = value; }

  FastItem GetFastItem() const;
  FastItemAdditive Clone() const { return *this; }

  /// Only the ids are compared.
  bool operator==(const FastItemAdditive& other) const { return id == other.id; }

  int id = kNoItem;
  int type = 0;  ///< An `ItemType`.
  int count = 0;
};

/// One stack of items: in a slot, a cost, a reward or the save. A copy is what `Clone` gives: it
/// has a count of its own, but shares the list of additive items.
struct FastItem {
  using Additives = std::vector<FastItemAdditive>;

  static void Describe(engine::Fields<FastItem>& fields);
  /// The empty stack, which keeps the place of a free slot in a list.
  static FastItem None() { return {}; }

  FastItem() = default;
  FastItem(int id, ItemType itemType, int count, Additives additiveItems = {},
           std::string lifetime = "");
  FastItem(int id, ItemType itemType, int count, Additives additiveItems,
           engine::DateTime lifetime);

  int ID() const { return id; }
  ItemType GetItemType() const { return static_cast<ItemType>(type); }
  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  Additives& AdditiveItems() const { return *additiveItems; }

  bool HasLifetime() const { return !lifetime.empty(); }
  /// When the stack expires; the last moment of the calendar for one that never does.
  engine::DateTime Lifetime() const;

  FastItem Clone() const { return *this; }
  FastItemAdditive CloneAdditive() const { return {id, GetItemType(), count}; }

  /// Only the ids are compared, so a search of a list finds any stack of the same item.
  bool operator==(const FastItem& other) const { return id == other.id; }

  int id = kNoItem;  ///< Of the catalogue's item.
  int type = 0;      ///< Its `ItemType` when the stack was made.
  int count = 0;
  std::string lifetime;  ///< A date string, or empty for never.
  std::shared_ptr<Additives> additiveItems = std::make_shared<Additives>();
};

}  // namespace core
