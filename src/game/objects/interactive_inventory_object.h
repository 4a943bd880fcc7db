#pragma once

#include <memory>
#include <vector>

#include "game/core/catalogue/resurces.h"
#include "game/core/inventory/inventory_kinds.h"
#include "game/objects/interactive_object.h"

namespace objects {

/// A world object that holds items, and hears of every change to them.
class InteractiveInventoryObject : public InteractiveObject {
 public:
  static void Describe(engine::Fields<InteractiveInventoryObject>& fields);

  /// Without a limit, unless the kind has put another in its place.
  core::Inventory& GetInventory() const { return *inventory; }
  /// Drops the old inventory with all that is in it.
  virtual void UpdateInventory(std::unique_ptr<core::Inventory> newInventory);

  /// Replaces the contents by a roll, unheard by `OnUpdateInvenory`. What goes in is taken out of
  /// `resources`, and the record is stored if anything is left there.
  virtual void UpdateResurces(core::InfinityInventory& resources);
  /// Replaces the contents by these stacks, and stores nothing itself.
  virtual void UpdateResurces(const std::vector<core::FastItem>& fastItems, bool sendCallback);

  /// What the content compiler puts into the record of this scene object.
  std::vector<core::FastItem> StartItems() const;

 protected:
  void OnCreate() override;

  /// A slot's count has changed, or the slot has been emptied.
  virtual void OnUpdateInvenory(core::Slot& slot) = 0;

  /// Adds the stacks, unheard by `OnUpdateInvenory`.
  void AddItemsSilently(const std::vector<core::FastItem>& fastItems);

 private:
  void Listen();
  void StopListening();

  std::vector<core::Resurce> startItems;  ///< For a scene object: `minCount` of each item.
  std::unique_ptr<core::Inventory> inventory = std::make_unique<core::InfinityInventory>(0);
};

}  // namespace objects
