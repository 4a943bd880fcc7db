#include "game/player/player_data.h"

#include "engine/base/fields.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"

namespace player {
namespace {

constexpr int kStartTickets = 2;

}  // namespace

ENGINE_REGISTER(PlayerData);

void PlayerData::Describe(engine::Fields<PlayerData>& fields) {
  fields.Optional("useDevURL", &PlayerData::useDevURL);
  fields.Optional("maxEnergy", &PlayerData::maxEnergy);
  fields.Optional("startSlotMainInventory", &PlayerData::startSlotMainInventory);
}

std::vector<core::FastItem> PlayerData::MoneyInventory() const {
  // The catalogue lists money in the same order.
  std::vector<core::FastItem> money;
  for (const engine::Ref<core::Item>& item :
       core::ItemManager::Items()->GetItemsByType(core::ItemType::Money)) {
    money.push_back(item->GetFastItem(0));
  }
  if (!money.empty()) money.back().SetCount(kStartTickets);
  return money;
}

}  // namespace player
