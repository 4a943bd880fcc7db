/*
 * Loads and checks the tuning of the player and answers the few questions that need more than a
 * stored value. Describe ties the authored keys to the members, and Validate then reports values
 * that the arithmetic and the fixed slot numbers cannot work with. GetInventoryPrice relies on
 * that check, since it divides by countAddSlot. The starting money is built from the items of the
 * live inventory, so it needs a running PlayerManager.
 */
#include "game/player/player_data.h"

#include "engine/audio/sound.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "game/core/items/item.h"
#include "game/player/developer_options.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"

namespace player {
namespace {

constexpr int kStartTickets = 2;

}  // namespace

ENGINE_REGISTER(PlayerData);

// Every key is optional to the reader, so a missing itemPrice is caught by Validate and not here.
void PlayerData::Describe(engine::Fields<PlayerData>& fields) {
  fields.Optional("movementData", &PlayerData::movementData);
  fields.Optional("maxEnergy", &PlayerData::maxEnergy);
  fields.Optional("defoultCountAddEnergy", &PlayerData::defoultCountAddEnergy);
  fields.Optional("defoultTimeAddEnergy", &PlayerData::defoultTimeAddEnergy);
  fields.Optional("countBuyEnergy", &PlayerData::countBuyEnergy);
  fields.Optional("priceBuyEnergy", &PlayerData::priceBuyEnergy);
  fields.Optional("maxEnergySprint", &PlayerData::maxEnergySprint);
  fields.Optional("addEnergySprintPerSecond", &PlayerData::addEnergySprintPerSecond);
  fields.Optional("removeEnergySprintPerSecond", &PlayerData::removeEnergySprintPerSecond);
  fields.Optional("startSlotMainInventory", &PlayerData::startSlotMainInventory);
  fields.Optional("countAddSlot", &PlayerData::countAddSlot);
  fields.Optional("countMaxSlotsOnMainInventory", &PlayerData::countMaxSlotsOnMainInventory);
  fields.Optional("itemPrice", &PlayerData::itemPrice);
  fields.Optional("price", &PlayerData::price);
  fields.Optional("factor", &PlayerData::factor);
  fields.Optional("equipmentSlots", &PlayerData::equipmentSlots);
  fields.Optional("positionCameraPlayer", &PlayerData::positionCameraPlayer);
  fields.Optional("positionCameraNPC", &PlayerData::positionCameraNPC);
  fields.Optional("positionCameraBuild", &PlayerData::positionCameraBuild);
  fields.Optional("rotationCameraBuild", &PlayerData::rotationCameraBuild);
  fields.Optional("positionCameraFoundation", &PlayerData::positionCameraFoundation);
  fields.Optional("stepLeft", &PlayerData::stepLeft);
  fields.Optional("stepRight", &PlayerData::stepRight);
  fields.Optional("pickUp", &PlayerData::pickUp);
  fields.Optional("defoultSkinKey", &PlayerData::defoultSkinKey);
  fields.Optional("tips", &PlayerData::tips);
  fields.Optional("useCheatHUD", &PlayerData::useCheatHUD);
  fields.Optional("useDevURL", &PlayerData::useDevURL);
}

void PlayerData::Validate(engine::Problems& problems) const {
  using core::ItemType;
  if (countAddSlot <= 0 || defoultTimeAddEnergy <= 0) {
    problems.push_back("countAddSlot and defoultTimeAddEnergy must be above 0");
  }
  if (!itemPrice) problems.push_back("it needs an itemPrice");

  // A list too short to have the slot counts as not taking the item, so the index is never read
  // past the end.
  const auto takes = [this](int slot, ItemType type) {
    return slot < std::ssize(equipmentSlots) && equipmentSlots[slot] == type;
  };
  // PlayerManager's food buttons go straight to slots 4 and 5 by number. Whoever reorders
  // equipmentSlots has to change the constants with it.
  if (!takes(kHoverboardSlot, ItemType::Hoverboard) || !takes(kFirstFoodSlot, ItemType::Food) ||
      !takes(kSecondFoodSlot, ItemType::Food)) {
    problems.push_back("equipment slot 3 must take the hoverboard, and slots 4 and 5 food");
  }
}

// Counts the whole purchases already made and multiplies the first price by the factor once for
// each. With 8 starting slots, 4 a purchase, a price of 10 and a factor of 3, a bag of 16 has made
// 2 purchases, so the next costs 90. At or below the starting size the loop does not run and the
// first price stands.
int PlayerData::GetInventoryPrice(int currentCount) const {
  const int purchases = (currentCount - startSlotMainInventory) / countAddSlot;
  auto result = static_cast<unsigned>(price);  // Wraps where an int would overflow.
  for (int made = 0; made < purchases; ++made) result *= static_cast<unsigned>(factor);
  return static_cast<int>(result);
}

// The launch can switch the panel on but not off, and without a DeveloperOptions system the
// authored flag decides alone.
bool PlayerData::UseCheatHUD() const {
  const DeveloperOptions* launched = engine::FindSystem<DeveloperOptions>();
  return useCheatHUD || (launched && launched->useCheatHUD);
}

std::string PlayerData::GetTip() const { return engine::RandomOf(tips); }

// Gold and crystals are listed even at zero, so the result has three entries in a fixed order.
std::vector<core::FastItem> PlayerData::MoneyInventory() const {
  const PlayerInventory& inventory = *PlayerManager::Inventory();
  return {inventory.GoldMoney()->GetFastItem(0), inventory.CrystalMoney()->GetFastItem(0),
          inventory.TicketMoney()->GetFastItem(kStartTickets)};
}

}  // namespace player
