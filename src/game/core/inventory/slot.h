#pragma once

#include <limits>

#include "engine/base/objects/signal.h"
#include "game/core/items/fast_item.h"

namespace core {

class Item;

/// What an operation on a slot or an inventory has done.
struct ChangeResult {
  int itemID = kNoItem;
  int countAdded = 0;
  int countRemoved = 0;
};

/// One place of an inventory. It holds a stack up to the cap that the catalogue gives the item.
/// Counts given to it are never negative.
class Slot : public engine::Object {
 public:
  explicit Slot(int index) : index(index) {}

  engine::Signal<Slot&> OnUpdateItem;  ///< The count was written and is not zero.
  engine::Signal<Slot&> OnRemoveItem;  ///< The slot was emptied.

  int IndexSlot() const { return index; }
  int IndexItem() const { return fastItem.ID(); }  ///< The held id; `kNoItem` when free.
  bool IsFree() const { return isFree; }
  bool IsEqualsItem(int id) const { return !isFree && IndexItem() == id; }
  int Count() const { return fastItem.Count(); }
  bool HasLifetime() const { return fastItem.HasLifetime(); }
  engine::DateTime Lifetime() const { return fastItem.Lifetime(); }
  FastItem CloneFastItem() const { return fastItem.Clone(); }

  /// The catalogue's entry; empty when the slot is free.
  engine::Ref<Item> GetItem() const;

  int MaxCount() const { return CapFor(IndexItem()); }
  /// The most it could hold of an item. 0 for one that the catalogue does not know, so that such a
  /// stack is never taken in.
  virtual int CapFor(int itemID) const;

  /// Replaces the content with as much of the stack as fits.
  ChangeResult Add(FastItem newFItem);
  ChangeResult AddCount(int count);
  /// Reports the whole new count as added.
  ChangeResult SetCount(int value);
  ChangeResult RemoveCount(int value);
  /// Adds as much of the stack as fits, if the slot already holds that item.
  ChangeResult Combine(const FastItem& stack);
  virtual void Remove();

 private:
  /// Stores the count, and announces it or empties the slot.
  void WriteCount(int count);

  int index;
  FastItem fastItem;
  bool isFree = true;
};

/// A slot with one cap for every item.
class MaxSlot : public Slot {
 public:
  MaxSlot(int index, int countInSlot) : Slot(index), countInSlot(countInSlot) {}

  int CapFor(int /*itemID*/) const override { return countInSlot; }
  void SetCountInSlot(int value) { countInSlot = value; }

 private:
  int countInSlot;
};

/// A capped slot that keeps showing its item, and stays busy, at count 0.
class StockSlot : public MaxSlot {
 public:
  using MaxSlot::MaxSlot;

  void UpdateMaxCountInSlot(int count) { SetCountInSlot(count); }
  void Remove() override { OnRemoveItem(*this); }
};

class InfinitySlot : public Slot {
 public:
  using Slot::Slot;

  int CapFor(int /*itemID*/) const override { return std::numeric_limits<int>::max(); }
};

}  // namespace core
