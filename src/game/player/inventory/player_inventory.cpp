/*
 * Runs the player's holdings over four inventories, with the containers at home as a reserve.
 * Goods come in through `AddItem`, which picks an inventory by the kind of item, and go out
 * through `RemoveItemCount`, which drains one source after another; the currency helpers,
 * purchases and tickets are built on these two. `Init` has to come first, because it sets the data
 * and builds the inventories that the other methods use without a test. Questions about room are
 * answered on a `TrialFit` copy, so the real slots stay as they are.
 */
#include "game/player/inventory/player_inventory.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/items/item_manager.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/events/hud_handlers.h"
#include "game/player/customization/customization_controller.h"
#include "game/player/inventory/trial_fit.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/player/status/player_status.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/world/locations/location_data.h"

namespace player {
namespace {

using core::ChangeResult;
using core::EventBus;
using core::FastItem;
using core::ItemType;
using session::SaveManager;

constexpr float kCheckSeconds = 1;

/// What analytics hears of spent crystals.
struct EventCrystal {
  static void Describe(engine::Fields<EventCrystal>& fields) {
    fields.Optional("Event", &EventCrystal::Event);
    fields.Optional("Count", &EventCrystal::Count);
  }

  std::string ToJson() const { return engine::ToJson(*this); }

  std::string Event;
  int Count = 0;
};

// May come out empty for an ID that the catalogue lacks, so the callers test it.
engine::Ref<core::Item> ItemOf(int itemID) {
  return core::ItemManager::Items()->GetItemByID(itemID);
}

bool IsQuestItem(const FastItem& stack) {
  const engine::Ref<core::Item> item = ItemOf(stack.ID());
  return item && item->IsQuestItem();
}

// `AddItem` sends these two kinds to inventories of their own, so a trial must not let them use up
// room in the equipment or the bag.
bool AlwaysFits(const FastItem& stack) {
  return stack.GetItemType() == ItemType::Money || IsQuestItem(stack);
}

const std::string& TicketStamp() {
  return SaveManager::GetData().Inventory().LastUpdateCountTickets();
}

// Needs a stamp to count from. `CatchUpTickets` writes a missing one before it asks, and
// `GetTimeAddTicket` tests for it.
double SecondsSinceTicket() {
  return (core::TimeTick::Now() - core::Utility::ConvertToDateTime(TicketStamp())).TotalSeconds();
}

void RenewTicketStamp() {
  SaveManager::GetData().Inventory().SetLastUpdateCountTickets(
      core::Utility::ConvertToString(core::TimeTick::Now()));
}

}  // namespace

ENGINE_REGISTER(PlayerInventory);

void PlayerInventory::Describe(engine::Fields<PlayerInventory>& fields) {
  fields.Required("goldMoney", &PlayerInventory::goldMoney);
  fields.Required("crystalMoney", &PlayerInventory::crystalMoney);
  fields.Required("ticketMoney", &PlayerInventory::ticketMoney);
  fields.Optional("baseLocation", &PlayerInventory::baseLocation);
}

// A second call replaces the inventories, so a reference taken earlier from `MainInvenory` belongs
// to the old one.
void PlayerInventory::Init(engine::Ref<PlayerData> playerData, engine::Ref<PlayerStatus> status) {
  data = playerData;
  playerStatus = status;
  // Loading comes before the listeners, or each stack read from the save would be saved again. The
  // tickets come after them, so that a granted ticket is stored.
  LoadInventories();
  SaveEveryChange();
  CatchUpTickets();
}

void PlayerInventory::Update() {
  // Frames before `Init` have no inventories to work on.
  if (!data) return;
  timeUpdate += engine::DeltaTime();
  if (timeUpdate < kCheckSeconds) return;
  // What runs over the second is dropped: at 0.4 seconds a frame, the checks come every 1.2
  // seconds.
  timeUpdate = 0;

  mainInvenory->UpdateInventory();
  equipmentInvenory->UpdateInventory();
  infinityInvenory->UpdateInventory();
  GrantDueTicket();
}

// What the player sees

void PlayerInventory::UpdateView() {
  // Calls the announcing handlers directly, so a refresh of the view neither saves nor reports
  // money as added.
  for (const auto& slot : equipmentInvenory->Slots()) OnEquipItem(*slot);
  for (const auto& slot : moneyInventory->Slots()) OnMoneyItem(*slot);
}

void PlayerInventory::OnEquipItem(core::Slot& slot) {
  EventBus::RaiseEvent(&events::IEquipItemHandler::OnEquipItem, &slot);
  // Goes by the type the slot is meant for, not by its item, so an emptied body slot passes as
  // well and brings back the default outfit.
  if (GetEquipTypeByIndex(slot.IndexSlot()) != ItemType::Body) return;

  const engine::Ref<PlayerController> player = PlayerManager::GetPlayerController();
  // Without a controller there is nobody to dress yet; `PlayerController::Dress` asks for the same
  // key later.
  if (player && player->GetCustomizationController()) {
    player->GetCustomizationController()->SetBodySkin(GetSkinKey());
  }
}

void PlayerInventory::OnMoneyItem(core::Slot& slot) {
  EventBus::RaiseEvent(&events::IMoneyUIHandler::OnUpdateMoney, &slot);
}

// The first body slot decides. The default outfit stands in when that slot is free or when there
// is none.
std::string PlayerInventory::GetSkinKey() const {
  for (const auto& slot : equipmentInvenory->Slots()) {
    if (GetEquipTypeByIndex(slot->IndexSlot()) != ItemType::Body) continue;
    return slot->IsFree() ? data->DefoultSkinKey() : slot->GetItem()->SkinKey();
  }
  return data->DefoultSkinKey();
}

// The index must be that of an equipment slot. The equipment is built from this same list, so the
// two line up.
ItemType PlayerInventory::GetEquipTypeByIndex(int index) const {
  return data->EquipmentSlots().at(index);
}

std::vector<engine::Ref<core::Slot>> PlayerInventory::GetSlotsByType(ItemType itemType) const {
  auto slots = equipmentInvenory->GetSlotsByType(itemType);
  std::ranges::copy(mainInvenory->GetSlotsByType(itemType), std::back_inserter(slots));
  return slots;
}

// Adding and removing

ChangeResult PlayerInventory::AddItem(FastItem fastItem) {
  if (fastItem.GetItemType() == ItemType::Money) return moneyInventory->AddItem(fastItem, true);

  if (IsQuestItem(fastItem)) {
    infinityInvenory->AddItem(fastItem, true);
    // Reports the full count, which `AddItems` then takes out of the source slot.
    return {.itemID = fastItem.ID(), .countAdded = fastItem.Count()};
  }
  // Of a stack of 5, with room for 2 in the equipment and 1 in the bag, this reports 3; the caller
  // still has to deal with the other 2.
  return {.itemID = fastItem.ID(), .countAdded = Stow(fastItem, *equipmentInvenory, *mainInvenory)};
}

std::vector<ChangeResult> PlayerInventory::AddItems(core::Inventory& inventory) {
  std::vector<ChangeResult> results;
  for (int index = 0; index < inventory.CountSlots(); ++index) {
    core::Slot& slot = *inventory.Slots()[index];
    if (slot.IsFree()) continue;

    // Adds a copy and then takes from the slot just what was placed, so nothing is doubled or
    // lost. If 4 of 10 fit, 6 stay in the slot.
    ChangeResult& result = results.emplace_back(AddItem(slot.CloneFastItem()));
    result.countRemoved = slot.RemoveCount(result.countAdded).countRemoved;
  }
  return results;
}

ChangeResult PlayerInventory::RemoveItemCount(int itemID, int count, bool findOnContainer) {
  const engine::Ref<core::Item> item = ItemOf(itemID);
  // Money is taken from its own inventory alone, whatever `findOnContainer` says.
  if (item && item->IsMoney()) return moneyInventory->RemoveItemCount(itemID, count);

  int removed = 0;
  for (core::Inventory* source :
       {infinityInvenory.get(), equipmentInvenory.get(), mainInvenory.get()}) {
    // Each source is asked only for what is still owed. For 10 items, with 3 in the equipment and
    // 5 in the bag, the requests are 10, 10 and 7, and the containers are asked for the last 2.
    removed += source->RemoveItemCount(itemID, count - removed).countRemoved;
  }
  if (removed < count && findOnContainer && baseLocation) {
    removed += baseLocation->RemoveItemCountOnContainer(itemID, count - removed).countRemoved;
  }
  return {.itemID = itemID, .countRemoved = removed};
}

// Stacks go one by one and nothing is put back if a later one falls short, hence the check
// beforehand.
void PlayerInventory::Pay(const std::vector<FastItem>& cost) {
  for (const FastItem& stack : cost) RemoveItemCount(stack.ID(), stack.Count(), true);
}

void PlayerInventory::ClearMainInvemntory() {
  mainInvenory->Clear();
  // Stores each emptied slot, or the old items would return at the next load.
  for (const auto& slot : mainInvenory->Slots()) OnChangeItemInMainInventory(*slot);
}

void PlayerInventory::AddMoney(int count) { AddItem(goldMoney->GetFastItem(count)); }

void PlayerInventory::AddCrystal(int count) { AddItem(crystalMoney->GetFastItem(count)); }

void PlayerInventory::AddTicket(int count) { AddItem(ticketMoney->GetFastItem(count)); }

void PlayerInventory::RemoveMoney(int count) { RemoveItemCount(goldMoney->ID(), count, true); }

void PlayerInventory::RemoveTicket(int count) { RemoveItemCount(ticketMoney->ID(), count, true); }

void PlayerInventory::RemoveCrystal(int count, std::string_view eventText) {
  // Spending nothing should not reach analytics.
  if (count == 0) return;
  RemoveItemCount(crystalMoney->ID(), count, true);

  const EventCrystal event{.Event = std::string(eventText), .Count = count};
  EventBus::RaiseEvent(&core::IMetricaHandler::ReportEvent, "REMOVE_CRYSTAL", event.ToJson());
}

// Counting

std::array<core::Inventory*, 4> PlayerInventory::AllInventories() const {
  // The members keep ownership; these pointers hold until `Init` builds new inventories.
  return {moneyInventory.get(), equipmentInvenory.get(), infinityInvenory.get(),
          mainInvenory.get()};
}

int PlayerInventory::GetCount(int itemID, bool findOnContainer) const {
  int count = findOnContainer && baseLocation ? baseLocation->GetItemCountOnContainer(itemID) : 0;
  for (const core::Inventory* inventory : AllInventories()) {
    // A plain sum of large counts could overflow to a negative number, and the player would seem
    // to hold too little.
    count = engine::SaturatedSum(count, inventory->GetCount(itemID));
  }
  return count;
}

int PlayerInventory::GetCount(ItemType itemType) const {
  int count = baseLocation ? baseLocation->GetItemCountOnContainer(itemType) : 0;
  for (const core::Inventory* inventory : AllInventories()) {
    count = engine::SaturatedSum(count, inventory->GetCount(itemType));
  }
  return count;
}

int PlayerInventory::GetCountMoney() const { return moneyInventory->GetCount(goldMoney->ID()); }

int PlayerInventory::GetCountCrystal() const {
  return moneyInventory->GetCount(crystalMoney->ID());
}

int PlayerInventory::GetCountTicket() const { return moneyInventory->GetCount(ticketMoney->ID()); }

bool PlayerInventory::IsContaince(const std::vector<FastItem>& items) const {
  // An empty cost counts as held.
  return std::ranges::all_of(items, [this](const FastItem& stack) { return IsContaince(stack); });
}

bool PlayerInventory::IsContaince(const FastItem& fastItem) const {
  return GetCount(fastItem.ID(), true) >= fastItem.Count();
}

bool PlayerInventory::CanAddItem(const FastItem& fastItem) const {
  // With room for 3, a stack of 5 gives 3 and is refused.
  return TrialFit(*this).Add(fastItem) == fastItem.Count();
}

bool PlayerInventory::CanAddItems(const core::Inventory& inventory) const {
  // One trial serves all the stacks, so each leaves less room for the next. Two stacks that both
  // need the last free slot are refused, though either would fit alone.
  TrialFit trial(*this);
  return std::ranges::all_of(inventory.GetFastItems(), [&](const FastItem& stack) {
    return AlwaysFits(stack) || trial.Add(stack) == stack.Count();
  });
}

bool PlayerInventory::CanAnyAddItems(const core::Inventory& inventory) const {
  TrialFit trial(*this);
  // Stops at the first stack that fits even in part. An empty inventory gives false here, but true
  // in `CanAddItems`.
  return std::ranges::any_of(inventory.GetFastItems(), [&](const FastItem& stack) {
    return AlwaysFits(stack) || trial.Add(stack) > 0;
  });
}

// The bag's size, food and tickets

bool PlayerInventory::IsMaxSlotsInMainventory() const {
  // Also true of a saved bag that is larger than the limit.
  return mainInvenory->CountSlots() >= data->CountMaxSlotsOnMainInventory();
}

bool PlayerInventory::IsMinSlotsInMainventory() const {
  return mainInvenory->CountSlots() == data->StartSlotMainInventory();
}

bool PlayerInventory::OnBuySlotsOnMainInventory() {
  if (IsMaxSlotsInMainventory()) return false;

  // The price depends on the present size, so it is worked out before the slots are added.
  const FastItem cost =
      data->ItemPrice()->GetFastItem(data->GetInventoryPrice(mainInvenory->CountSlots()));
  if (!IsContaince(cost)) {
    EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
    return false;
  }

  RemoveItemCount(cost.ID(), cost.Count(), true);
  mainInvenory->AddSlots(data->CountAddSlot());
  quests::QuestsManager::UpdateQuests();
  // `LoadInventories` builds the bag from this number. Without it the new slots, and whatever lies
  // in them, would be missing after a load.
  SaveManager::GetData().Inventory().SetCountMainInventory(mainInvenory->CountSlots());
  SaveManager::Save(true, true);
  return true;
}

void PlayerInventory::UseItem(core::Slot& slot) {
  const engine::Ref<core::FoodItem> food = slot.GetItem().As<core::FoodItem>();
  // Food that `UseFood` refuses stays in the slot.
  if (food && UseFood(*food)) slot.RemoveCount(1);
}

bool PlayerInventory::UseFood(const core::FoodItem& food) {
  core::StatusValue& energy = playerStatus->Energy();
  // Food that also raises the maximum is accepted even at full energy.
  const bool onlyGivesEnergy = food.AddEnergy() > 0 && food.AddMaxEnergy() == 0;
  if (onlyGivesEnergy && energy.Value() >= energy.MaxValue()) return false;

  const engine::DateTime now = core::TimeTick::Now();
  if (food.AddMaxEnergy() > 0) {
    energy.AddDebuff(
        core::AddMaxValueBuff(food.ID(), food.AddMaxEnergy(), food.TimeAddMaxEnergy(), now));
  }
  if (food.AddEnergy() > 0) {
    energy.AddDebuff(core::AddValueBuff(food.ID(), food.AddEnergy(), food.TimeAddEnergy(), now));
  }
  return true;
}

float PlayerInventory::GetTimeAddTicket() const {
  // Three hours after the stamp this gives 18000 - 10800 = 7200.
  return TicketStamp().empty() ? 0 : static_cast<float>(kSecondsPerTicket - SecondsSinceTicket());
}

void PlayerInventory::CatchUpTickets() {
  // A new save starts its wait now, and so earns nothing yet.
  if (TicketStamp().empty()) RenewTicketStamp();

  // Eleven hours away make 39600 / 18000 = 2.2, so 2 tickets are earned.
  const int earned = engine::ToInt(SecondsSinceTicket() / kSecondsPerTicket);
  if (earned < 1) return;
  RenewTicketStamp();
  // Tops up to the limit at most: with 1 held and 3 earned, one is added. A player who holds 5
  // gets 2 - 5 = -3, raised to 0, and loses none.
  AddTicket(engine::Clamp(kMostFreeTickets - GetCountTicket(), 0, earned));
}

void PlayerInventory::GrantDueTicket() {
  if (GetCountTicket() >= kMostFreeTickets || SecondsSinceTicket() <= kSecondsPerTicket) return;
  // The stamp goes first because adding the ticket triggers a save; the other way round, that save
  // would hold the ticket with the old stamp.
  RenewTicketStamp();
  AddTicket(1);
}

}  // namespace player
