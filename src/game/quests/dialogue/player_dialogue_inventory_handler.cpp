/*
 * Carries out what conversation scripts ask of the inventory, the player's energy, relations and
 * cutscenes. Init has to run first, since it stores the inventory and manager and registers the
 * methods under their script names. Item calls go through FindItem, and Reward ends in the same
 * ChangeRelation that scripts reach through Relation. Changes are announced on the event bus so
 * that the message feed can show them.
 */
#include "game/quests/dialogue/player_dialogue_inventory_handler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/dialogue/dialogue.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/event_bus.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/events/message_handlers.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"

namespace quests {

using core::EventBus;
using engine::Ref;
using events::IGlobalMessageUIHandler;

namespace {

/// What a script's number means as a count.
int Whole(double value) {
  // NaN passes through a clamp unchanged and has no integer value, so it is caught first.
  if (std::isnan(value)) return 0;
  const double cut = std::trunc(value);
  // Clamping keeps the conversion within int: 2.9 gives 2, -2.9 gives -2 and 1e12 gives
  // 2147483647. The lower bound is one above the smallest int, so callers can take std::abs of the
  // result without overflow.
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
  // These strings are the names that scripts use; renaming one breaks the conversations that call
  // it. Note that "ChangeItem" leads to OnItemChanged.
  dialogue.RegisterFunction("IsContains", this, &PlayerDialogueInventoryHandler::IsContains);
  dialogue.RegisterFunction("ChangeItem", this, &PlayerDialogueInventoryHandler::OnItemChanged);
  dialogue.RegisterFunction("Reward", this, &PlayerDialogueInventoryHandler::Reward);
  dialogue.RegisterFunction("Relation", this, &PlayerDialogueInventoryHandler::Relation);
  dialogue.RegisterFunction("CutsceneShow", this, &PlayerDialogueInventoryHandler::CutsceneShow);
}

// The whole catalogue is searched by key before any name is tried, so a key wins over another
// item's translated name. Keys do not depend on the language, names do.
Ref<core::Item> PlayerDialogueInventoryHandler::FindItem(std::string_view name) {
  const Ref<core::ItemsData> items = core::ItemManager::Items();
  if (!items) return {};
  for (const Ref<core::Item>& item : items->GetItems()) {
    if (item && item->NamKey() == name) return item;
  }
  return items->GetItemByName(name);
}

double PlayerDialogueInventoryHandler::IsContains(const std::string& itemName) {
  const Ref<core::Item> item = FindItem(itemName);
  // An unknown item is one that the player does not have.
  if (!item || !inventory) return 0;
  return inventory->GetCount(item->ID(), true);
}

void PlayerDialogueInventoryHandler::OnItemChanged(const std::string& itemName, double result) {
  const Ref<core::Item> item = FindItem(itemName);
  if (!item) {
    engine::LogError("Item {} not found", itemName);
    return;
  }
  const int count = Whole(result);
  // Removal takes a positive amount, hence the std::abs: a script's -3 removes up to 3. The
  // messages report what the inventory really changed, so if 2 were held, the feed shows 2.
  if (result < 0) {
    const core::ChangeResult change = inventory->RemoveItemCount(item->ID(), std::abs(count), true);
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveItemMessage, item, change.countRemoved);
  } else {
    const core::ChangeResult change = inventory->AddItem(item->GetFastItem(count));
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddItemMessage, item, change.countAdded);
  }
}

void PlayerDialogueInventoryHandler::Reward(double id) {
  const Ref<QuestsData> authored = QuestsManager::GetQuestsData();
  // Ids are compared exactly, so the script's number is cut first: 12.7 looks up quest 12.
  const Ref<QuestData> quest =
      authored ? authored->GetQuestDataByID(static_cast<float>(Whole(id))) : nullptr;
  if (!quest || !quest->HasReward()) return;
  const Ref<core::ItemsData> items = core::ItemManager::Items();
  for (const core::FastItem& stack : quest->GetRewards()) {
    if (!inventory) break;
    const core::ChangeResult change = inventory->AddItem(stack);
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddItemMessage,
                         items ? items->GetItemByID(stack.ID()) : nullptr, change.countAdded);
  }
  if (quest->Energy() > 0 && playerManager) {
    playerManager->AddEnergy(quest->Energy());
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddEnergyMessage, quest->Energy());
  }
  // Going through Relation updates the script variable, the character and the feed just as a
  // direct script call would.
  if (quest->Relation() > 0 && quest->Conversant()) {
    Relation(quest->Conversant()->ConversantKeyName(), quest->Relation());
  }
}

// The current value lives in a dialogue variable named by the character, so conversations can test
// it. The new value is stored there before UpdateRelation passes it on to the character.
bool PlayerDialogueInventoryHandler::ChangeRelation(const std::string& npcName, double count) {
  const Ref<core::AllNPCData> characters = core::ItemManager::NPCData();
  const Ref<core::NPCData> npc = characters ? characters->GetNPCByKeyName(npcName) : nullptr;
  if (!npc) {
    engine::LogWarning("Character {} not found", npcName);
    return false;
  }
  const int add = Whole(count);
  engine::Dialogue& dialogue = engine::GetDialogue();
  const std::string variable = npc->RelationName();
  // The floor applies to the sum: a relation of 3 changed by -5 becomes 0, while the feed still
  // reports 5.
  const int value = std::max(0, dialogue.Variable(variable).AsInt() + add);
  dialogue.SetVariable(variable, value);
  npc->UpdateRelation(value);
  // The feed shows the change that was asked for, also where the relation could not go lower.
  if (add > 0) {
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddRelationMessage, npc->Icon(),
                         npc->ConversantName(), add);
  } else {
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveRelationMessage, npc->Icon(),
                         npc->ConversantName(), std::abs(add));
  }
  return true;
}

void PlayerDialogueInventoryHandler::CutsceneShow(const std::string& key) {
  CutsceneManager::StartCutscene(key, false);
}

}  // namespace quests
