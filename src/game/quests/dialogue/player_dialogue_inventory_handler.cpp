#include "game/quests/dialogue/player_dialogue_inventory_handler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"

namespace quests {

using core::EventBus;
using engine::Ref;
using events::IGlobalMessageUIHandler;

namespace {

/// What a script's number means as a count.
int Whole(double value) {
  if (std::isnan(value)) return 0;
  const double cut = std::trunc(value);
  return static_cast<int>(std::clamp(cut, -2147483647.0, 2147483647.0));
}

}  // namespace

ENGINE_REGISTER(PlayerDialogueInventoryHandler);

void PlayerDialogueInventoryHandler::Describe(engine::Fields<PlayerDialogueInventoryHandler>&) {}

void PlayerDialogueInventoryHandler::Init(Ref<player::PlayerManager> manager,
                                          Ref<player::PlayerInventory> playerInventory) {
  playerManager = manager;
  inventory = playerInventory;
  engine::Dialogue& dialogue = engine::GetDialogue();
  dialogue.RegisterFunction("IsContains", this, &PlayerDialogueInventoryHandler::IsContains);
  dialogue.RegisterFunction("ChangeItem", this, &PlayerDialogueInventoryHandler::OnItemChanged);
  dialogue.RegisterFunction("Reward", this, &PlayerDialogueInventoryHandler::Reward);
  dialogue.RegisterFunction("Relation", this, &PlayerDialogueInventoryHandler::Relation);
  dialogue.RegisterFunction("CutsceneShow", this, &PlayerDialogueInventoryHandler::CutsceneShow);
}

Ref<core::Item> PlayerDialogueInventoryHandler::FindItem(std::string_view name) {
  const Ref<core::ItemsData> items = core::ItemManager::Items();
  if (!items) return {};
  for (const Ref<core::Item>& item : items->GetItems()) {
    if (item && item->NamKey() == name) return item;
  }
  return items->GetItemByName(name);
}

double PlayerDialogueInventoryHandler::IsContains(std::string itemName) {
  const Ref<core::Item> item = FindItem(itemName);
  // An unknown item is one that the player does not have.
  if (!item || !inventory) return 0;
  return inventory->GetCount(item->ID(), true);
}

void PlayerDialogueInventoryHandler::OnItemChanged(std::string itemName, double result) {
  const Ref<core::Item> item = FindItem(itemName);
  if (!item) {
    engine::LogError("Item {} not found", itemName);
    return;
  }
  const int count = Whole(result);
  if (result < 0) {
    const core::ChangeResult change = inventory->RemoveItemCount(item->ID(), std::abs(count), true);
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveItemMessage, item, change.countRemoved);
  } else {
    const core::ChangeResult change = inventory->AddItem(item->GetFastItem(count));
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddItemMessage, item, change.countAdded);
  }
}

void PlayerDialogueInventoryHandler::Reward(double /*id*/) {
  // Not built yet: authored quests carry no id and no reward, so no id finds one, which grants
  // nothing, as for an id without quest data.
}

void PlayerDialogueInventoryHandler::Relation(std::string /*npcName*/, double /*count*/) {
  // Not built yet: the characters, whose relations this changes. No name finds one, which changes
  // nothing.
}

void PlayerDialogueInventoryHandler::CutsceneShow(std::string key) {
  CutsceneManager::StartCutscene(key, false);
}

}  // namespace quests
