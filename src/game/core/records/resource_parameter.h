#pragma once

#include <functional>

#include "engine/base/fields/fields_fwd.h"
#include "engine/base/objects/object.h"

namespace core {
class Inventory;
class Item;
class Slot;
}  // namespace core

namespace core {

/// A burner that takes fuel items one at a time, as it is saved. `inventory` is its fuel slots.
struct ResourceParameter {
  static void Describe(engine::Fields<ResourceParameter>& fields);

  bool IsActive() const { return maxTime > 0 && maxTime >= currentTime; }
  float Progress() const { return maxTime == 0 ? 0 : currentTime / maxTime; }
  engine::Ref<core::Item> CurrentItem() const;

  /// Tells its owner's zone how much the fire pollutes, in the units of a zone's timers.
  using Pollute = std::function<void(float ground, float water, float air)>;

  /// Burns on, which pollutes through `pollute` (if set), or else takes the next item. False when
  /// it has gone out.
  bool Update(const Pollute& pollute, core::Inventory& inventory, float deltaTime);
  /// Burns that many seconds at once, without pollution.
  void AddTime(float time, core::Inventory& inventory);

  /// The seconds that it can still burn.
  float GetAllTime(const core::Inventory& inventory) const;
  /// Where the next item comes from; empty when there is none.
  static engine::Ref<core::Slot> GetResourceSlot(const core::Inventory& inventory);

  float currentTime = 0;  ///< Seconds that the current item has burned.
  float maxTime = 0;      ///< Seconds that it burns in all; 0 when nothing burns.
  int currentItemID = 0;  ///< The item that burns, or burned last.

 private:
  /// Takes the next item, as if it had burned for `burned` seconds. Goes out when there is none.
  bool Light(core::Inventory& inventory, float burned);
};

}  // namespace core
