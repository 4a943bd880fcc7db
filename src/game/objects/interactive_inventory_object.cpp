/*
 * Gives an object its inventory and routes changes of its slots to OnUpdateInvenory. Quiet changes
 * detach the handler, do their work and attach it again, so a StopListening has to be followed by
 * a Listen.
 */
#include "game/objects/interactive_inventory_object.h"

#include "engine/base/fields/fields.h"

namespace objects {

void InteractiveInventoryObject::Describe(engine::Fields<InteractiveInventoryObject>& fields) {
  fields.Base<InteractiveObject>();
  fields.Optional("startItems", &InteractiveInventoryObject::startItems);
}

void InteractiveInventoryObject::OnCreate() {
  InteractiveObject::OnCreate();
  // The inventory from the member initialiser has no listeners; this one gets them through
  // UpdateInventory.
  UpdateInventory(std::make_unique<core::InfinityInventory>(0));
}

void InteractiveInventoryObject::UpdateInventory(std::unique_ptr<core::Inventory> newInventory) {
  // The old inventory takes its signals with it, so only the new one needs listeners.
  inventory = std::move(newInventory);
  Listen();
}

void InteractiveInventoryObject::UpdateResurces(core::InfinityInventory& resources) {
  // Detached before Clear, since an inventory heard to be empty ends an InteractiveGameObject.
  StopListening();
  inventory->Clear();
  for (const auto& slot : resources.Slots()) {
    if (slot->IsFree()) continue;
    // Only what went in leaves the source: of 10 with room for 7, 3 stay in resources.
    slot->RemoveCount(inventory->AddItem(slot->CloneFastItem(), true).countAdded);
  }
  if (!resources.IsEmpty()) UpdateProperties();
  Listen();
}

void InteractiveInventoryObject::UpdateResurces(const std::vector<core::FastItem>& fastItems,
                                                bool sendCallback) {
  inventory->Clear();
  if (sendCallback) {
    inventory->AddItems(fastItems);
  } else {
    AddItemsSilently(fastItems);
  }
}

void InteractiveInventoryObject::AddItemsSilently(const std::vector<core::FastItem>& fastItems) {
  StopListening();
  inventory->AddItems(fastItems);
  Listen();
}

std::vector<core::FastItem> InteractiveInventoryObject::StartItems() const {
  std::vector<core::FastItem> stacks;
  for (const core::Resurce& entry : startItems) {
    // No roll here: a minCount of 2 gives a stack of 2, and two entries for one item give two
    // stacks.
    stacks.emplace_back(entry.resurce->ID(), entry.resurce->GetItemType(), entry.minCount);
  }
  return stacks;
}

void InteractiveInventoryObject::Listen() {
  inventory->OnUpdateItem.Add(this, &InteractiveInventoryObject::OnUpdateInvenory);
  inventory->OnRemoveItem.Add(this, &InteractiveInventoryObject::OnUpdateInvenory);
}

void InteractiveInventoryObject::StopListening() {
  inventory->OnUpdateItem.Remove(this, &InteractiveInventoryObject::OnUpdateInvenory);
  inventory->OnRemoveItem.Remove(this, &InteractiveInventoryObject::OnUpdateInvenory);
}

}  // namespace objects
