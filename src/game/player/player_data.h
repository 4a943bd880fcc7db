#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/values/math.h"
#include "game/core/items/fast_item.h"
#include "game/player/movement_data.h"

namespace engine {
class Sound;
}
namespace core {
class Item;
}

namespace player {

/// The tuning of the player. The fields at the end say what each value means.
class PlayerData : public engine::Asset {
 public:
  // The equipment slots that the code knows by their place.
  static constexpr int kHoverboardSlot = 3;
  static constexpr int kFirstFoodSlot = 4;
  static constexpr int kSecondFoodSlot = 5;

  static void Describe(engine::Fields<PlayerData>& fields);
  void Validate(engine::Problems& problems) const override;

  /// What the next slots cost for a bag that has `currentCount`.
  int GetInventoryPrice(int currentCount) const;
  /// One of the tips; empty when there are none.
  std::string GetTip() const;
  /// What a new player starts with: gold, crystals and tickets, in that order.
  std::vector<core::FastItem> MoneyInventory() const;

  const MovementData& GetMovementData() const { return movementData; }

  int MaxEnergy() const { return maxEnergy; }
  int DefoultCountAddEnergy() const { return defoultCountAddEnergy; }
  int DefoultTimeAddEnergy() const { return defoultTimeAddEnergy; }
  int CountBuyEnergy() const { return countBuyEnergy; }
  int PriceBuyEnergy() const { return priceBuyEnergy; }
  int MaxEnergySprint() const { return maxEnergySprint; }
  int AddEnergySprintPerSecond() const { return addEnergySprintPerSecond; }
  int RemoveEnergySprintPerSecond() const { return removeEnergySprintPerSecond; }

  int StartSlotMainInventory() const { return startSlotMainInventory; }
  int CountAddSlot() const { return countAddSlot; }
  int CountMaxSlotsOnMainInventory() const { return countMaxSlotsOnMainInventory; }
  engine::Ref<core::Item> ItemPrice() const { return itemPrice; }
  int Price() const { return price; }
  int Factor() const { return factor; }
  const std::vector<core::ItemType>& EquipmentSlots() const { return equipmentSlots; }

  engine::Vector3 PositionCameraPlayer() const { return positionCameraPlayer; }
  engine::Vector3 PositionCameraNPC() const { return positionCameraNPC; }
  engine::Vector3 PositionCameraBuild() const { return positionCameraBuild; }
  engine::Vector3 RotationCameraBuild() const { return rotationCameraBuild; }
  engine::Vector3 PositionCameraFoundation() const { return positionCameraFoundation; }

  engine::Ref<engine::Sound> StepLeft() const { return stepLeft; }
  engine::Ref<engine::Sound> StepRight() const { return stepRight; }
  engine::Ref<engine::Sound> PickUp() const { return pickUp; }

  const std::string& DefoultSkinKey() const { return defoultSkinKey; }
  const std::vector<std::string>& Tips() const { return tips; }
  /// Authored, or switched on by the launch (`DeveloperOptions`).
  bool UseCheatHUD() const;
  bool UseDevURL() const { return useDevURL; }

 private:
  MovementData movementData;

  int maxEnergy = 100;            ///< Of a new player.
  int defoultCountAddEnergy = 1;  ///< Energy that comes back,
  int defoultTimeAddEnergy = 5;   ///< every so many seconds.
  int countBuyEnergy = 100;       ///< Energy in one purchase,
  int priceBuyEnergy = 20;        ///< for so many crystals.
  int maxEnergySprint = 100;
  int addEnergySprintPerSecond = 5;
  int removeEnergySprintPerSecond = 10;

  int startSlotMainInventory = 8;
  int countAddSlot = 4;  ///< Slots of the bag in one purchase.
  int countMaxSlotsOnMainInventory = 24;
  engine::Ref<core::Item> itemPrice;           ///< What they are paid in.
  int price = 0;                               ///< Of the first purchase.
  int factor = 0;                              ///< Each purchase multiplies the price by this.
  std::vector<core::ItemType> equipmentSlots;  ///< What each slot takes.

  // Where the camera stands, relative to what it follows.
  engine::Vector3 positionCameraPlayer;
  engine::Vector3 positionCameraNPC;
  engine::Vector3 positionCameraBuild;       ///< In the build and garden menus.
  engine::Vector3 rotationCameraBuild;       ///< Euler angles.
  engine::Vector3 positionCameraFoundation;  ///< At a construction site or a mine.

  engine::Ref<engine::Sound> stepLeft;
  engine::Ref<engine::Sound> stepRight;
  engine::Ref<engine::Sound> pickUp;

  std::string defoultSkinKey;     ///< The outfit while no clothing is equipped.
  std::vector<std::string> tips;  ///< Keys of hints.
  bool useCheatHUD = false;       ///< Shows the developer's panel and frame counter.
  bool useDevURL = false;         ///< Talks to the development server.
};

}  // namespace player
