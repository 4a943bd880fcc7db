/*
 * Burns items from an inventory one at a time and reports the pollution of the one alight. Update
 * advances the burn by a frame, AddTime by a longer stretch, and both call Light to take the next
 * item. GetAllTime tells how long the stock will last.
 */
#include "game/core/records/resource_parameter.h"

#include "engine/base/fields/fields.h"
#include "game/core/inventory/inventory.h"
#include "game/core/items/item_manager.h"

namespace core {
namespace {

constexpr float kSecondsPerMinute = 60;  ///< An item's pollution is given per minute.

float SecondsPerItem(const core::Slot& slot) {
  const engine::Ref<core::Item> item = slot.GetItem();
  // An item that is no longer in the catalogue burns for no time.
  return item ? item->TimeBurning() : 0;
}

}  // namespace

void ResourceParameter::Describe(engine::Fields<ResourceParameter>& fields) {
  fields.Optional("currentTime", &ResourceParameter::currentTime).Within(0);
  fields.Optional("maxTime", &ResourceParameter::maxTime).Within(0);
  fields.Optional("currentItemID", &ResourceParameter::currentItemID);
}

engine::Ref<core::Item> ResourceParameter::CurrentItem() const {
  return core::ItemManager::Items()->GetItemByID(currentItemID);
}

bool ResourceParameter::Update(const Pollute& pollute, core::Inventory& inventory,
                               float deltaTime) {
  // The frame that lights an item neither burns nor pollutes.
  if (!IsActive()) return Light(inventory, 0);

  currentTime += deltaTime;
  const engine::Ref<core::Item> item = CurrentItem();
  if (item && pollute) {
    // Half a minute, 30 / 60 = 0.5, of an item rated 4 pollutes by 2.
    const float minutes = deltaTime / kSecondsPerMinute;
    pollute(item->PollutionGround() * minutes, item->PollutionWater() * minutes,
            item->PollutionAir() * minutes);
  }
  return true;
}

// The excess carries over: at 8 of 10 seconds, adding 15 gives 23, so the next item starts at 13;
// if it also lasts 10, a third starts at 3. No pollution is reported.
void ResourceParameter::AddTime(float time, core::Inventory& inventory) {
  currentTime += time;
  while (currentTime > maxTime) Light(inventory, currentTime - maxTime);
}

bool ResourceParameter::Light(core::Inventory& inventory, float burned) {
  const engine::Ref<core::Slot> slot = GetResourceSlot(inventory);
  if (!slot) {
    // Both zero also ends the loop in AddTime when the stock runs out.
    currentTime = maxTime = 0;
    return false;
  }
  currentTime = burned;
  maxTime = SecondsPerItem(*slot);
  currentItemID = slot->IndexItem();
  // Last, because the owner saves itself when a slot changes.
  slot->RemoveCount(1);
  return true;
}

float ResourceParameter::GetAllTime(const core::Inventory& inventory) const {
  // With 6 seconds left on the current item and 3 more of 10 seconds each, the total is 36.
  float seconds = maxTime - currentTime;
  for (const auto& slot : inventory.Slots()) {
    if (!slot->IsFree()) seconds += SecondsPerItem(*slot) * static_cast<float>(slot->Count());
  }
  return seconds;
}

engine::Ref<core::Slot> ResourceParameter::GetResourceSlot(const core::Inventory& inventory) {
  return inventory.GetFirstSlot();
}

}  // namespace core
