#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/inventory/inventory.h"

namespace core {
class FoodItem;
}
namespace world {
class LocationData;
}

namespace player {

class PlayerData;
class PlayerStatus;

/// All that the player carries: the bag, the equipment, quest items and money. Every change of a
/// slot, whoever makes it, is saved at once. With `findOnContainer`, the storage containers at home
/// count as a reserve.
class PlayerInventory : public engine::Component {
 public:
  /// A free ticket comes this often, while the player holds fewer than `kMostFreeTickets`.
  static constexpr int kSecondsPerTicket = 5 * 60 * 60;
  static constexpr int kMostFreeTickets = 2;

  static void Describe(engine::Fields<PlayerInventory>& fields);

  /// Builds the four inventories anew from the save.
  void Init(engine::Ref<PlayerData> data, engine::Ref<PlayerStatus> playerStatus);
  /// Announces every slot of the equipment and of the money.
  void UpdateView();

  engine::Ref<core::Inventory> MainInvenory() const { return mainInvenory.get(); }
  engine::Ref<core::Inventory> EquipmentInvenory() const { return equipmentInvenory.get(); }
  engine::Ref<core::Inventory> InfinityInvenory() const { return infinityInvenory.get(); }
  engine::Ref<PlayerData> Data() const { return data; }
  engine::Ref<core::Item> GoldMoney() const { return goldMoney; }
  engine::Ref<core::Item> CrystalMoney() const { return crystalMoney; }
  engine::Ref<core::Item> TicketMoney() const { return ticketMoney; }

  /// The outfit that the player wears.
  std::string GetSkinKey() const;
  core::ItemType GetEquipTypeByIndex(int index) const;
  /// The slots that hold such an item: the equipment's, then the bag's.
  std::vector<engine::Ref<core::Slot>> GetSlotsByType(core::ItemType itemType) const;

  // Adding and removing

  /// Money and quest items always fit. Anything else goes to the equipment and then to the bag, and
  /// what does not fit stays out without a message.
  core::ChangeResult AddItem(const core::FastItem& fastItem);
  /// Moves over what fits of another inventory, and reports on each of its busy slots.
  std::vector<core::ChangeResult> AddItems(core::Inventory& inventory);
  /// Takes no more than there is: from the quest items, the equipment, the bag, the containers.
  core::ChangeResult RemoveItemCount(int itemID, int count, bool findOnContainer);
  /// Takes every stack of a cost, from the containers too. The caller has checked that it is held.
  void Pay(const std::vector<core::FastItem>& cost);
  void ClearMainInvemntory();

  void AddMoney(int count);
  void AddCrystal(int count);
  void AddTicket(int count);
  void RemoveMoney(int count);
  /// `eventText` tells analytics what they were spent on.
  void RemoveCrystal(int count, std::string_view eventText);
  void RemoveTicket(int count);

  // Counting

  int GetCount(int itemID, bool findOnContainer) const;
  int GetCountMoney() const;
  int GetCountCrystal() const;
  int GetCountTicket() const;
  // These always look into the containers too.
  int GetCount(core::ItemType itemType) const;
  bool IsContaince(const std::vector<core::FastItem>& items) const;
  bool IsContaince(const core::FastItem& fastItem) const;
  bool IsContaince(core::ItemType itemType) const { return GetCount(itemType) > 0; }

  /// Whether the whole stack fits the equipment and the bag, even if it would go elsewhere.
  bool CanAddItem(const core::FastItem& fastItem) const;
  /// Whether all of another inventory fits at once.
  bool CanAddItems(const core::Inventory& inventory) const;
  /// Whether anything of it fits.
  bool CanAnyAddItems(const core::Inventory& inventory) const;

  // The bag's size, food and tickets

  bool IsMaxSlotsInMainventory() const;
  bool IsMinSlotsInMainventory() const;
  /// Buys the next slots. Opens the shop instead when the player cannot pay.
  bool OnBuySlotsOnMainInventory();

  /// Eats one from the slot, if it holds food that would do any good.
  void UseItem(core::Slot& slot);
  /// Starts the food's buffs. Refuses one that only gives energy while the energy is full.
  bool UseFood(const core::FoodItem& foodItem);

  /// Seconds until the next free ticket; negative when one is due.
  float GetTimeAddTicket() const;

 private:
  void Update() override;

  std::array<core::Inventory*, 4> AllInventories() const;
  void OnEquipItem(core::Slot& slot);
  void OnMoneyItem(core::Slot& slot);
  void CatchUpTickets();
  void GrantDueTicket();

  // To and from the save, in player_inventory_save.cpp
  void LoadInventories();
  void LoadMoney();
  void SaveEveryChange();
  void OnChangeItemInMainInventory(core::Slot& slot);
  void OnChangeItemInInfinityInventory(core::Slot& slot);
  void OnChangeItemInEquipmentInvenory(core::Slot& slot);
  void OnChangeMoneyInvenory(core::Slot& slot);

  std::unique_ptr<core::Inventory> mainInvenory;  ///< The bag.
  std::unique_ptr<core::Inventory> equipmentInvenory;
  std::unique_ptr<core::Inventory> infinityInvenory;  ///< Quest items.
  std::unique_ptr<core::Inventory> moneyInventory;

  engine::Ref<core::Item> goldMoney;
  engine::Ref<core::Item> crystalMoney;
  engine::Ref<core::Item> ticketMoney;
  engine::Ref<world::LocationData> baseLocation;  ///< Home, where the containers stand.

  engine::Ref<PlayerStatus> playerStatus;
  engine::Ref<PlayerData> data;
  float timeUpdate = 0;  ///< Seconds since expiry and tickets were last checked.
};

}  // namespace player
