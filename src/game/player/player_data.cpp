#include "game/player/player_data.h"

#include "engine/base/fields.h"

namespace player {
ENGINE_REGISTER(PlayerData);

void PlayerData::Describe(engine::Fields<PlayerData>& fields) {
  fields.Optional("maxEnergy", &PlayerData::maxEnergy);
  fields.Optional("startSlotMainInventory", &PlayerData::startSlotMainInventory);
}

std::vector<core::FastItem> PlayerData::MoneyInventory() const { return {}; }

}  // namespace player
