/*
 * Compares a list of item stacks with what the player holds and guides the player towards the ones
 * that are short. The constructor makes one finder per stack, and UpdateStage walks both lists by
 * the same index, so they must keep equal length and order. Completion, the current item and the
 * progress lines are worked out from HeldCount at each call. UpdateStage ends in a marker, a new
 * build quest, or the NPC and quest whose relation is still too low.
 */
#include "game/quests/stages/stage_item_quest.h"

#include "engine/assets/localization.h"
#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/npc_data.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/objects/building/build_zone.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"

namespace quests {

namespace {

engine::Ref<core::Item> ItemOf(const core::FastItem& stack) {
  const engine::Ref<core::ItemsData> items = core::ItemManager::Items();
  return items ? items->GetItemByID(stack.ID()) : nullptr;
}

}  // namespace

// Both `items` and `questData` have been moved from when the body runs, so it reads the members
// through `this->`.
StageItemQuest::StageItemQuest(std::string questName, Data questData,
                               std::vector<core::FastItem> items)
    : StageQuest(std::move(questName), std::move(questData)), items(std::move(items)) {
  // Containers are sources only for an order, whose items have to be carried.
  const bool findOnContainer = this->questData->QuestGroup == core::QuestGroup::OrderNPC;
  for (const core::FastItem& stack : this->items) {
    itemInteractiveObjects.push_back(
        QuestUtility::GetInteractiveGameObject(ItemOf(stack), true, findOnContainer));
  }
  updateRealtime = true;
}

// Without a manager or inventory the count is 0, so a stack that needs at least one stays open.
// The flag is the reverse of `findOnContainer` in the constructor: for an order, containers are
// places to fetch from and do not count as held.
int StageItemQuest::HeldCount(const core::FastItem& stack) const {
  const engine::Ref<player::PlayerManager> manager = player::PlayerManager::Instance();
  const engine::Ref<player::PlayerInventory> inventory = manager ? manager->Inventory() : nullptr;
  if (!inventory) return 0;
  return inventory->GetCount(stack.ID(), questData->QuestGroup != core::QuestGroup::OrderNPC);
}

// An empty list is complete at once.
bool StageItemQuest::IsComplited() const {
  for (const core::FastItem& stack : items) {
    if (HeldCount(stack) < stack.Count()) return false;
  }
  return true;
}

// Returns the stack as it was asked for, not the shortfall: with 2 held of 5, the result still
// counts 5.
core::FastItem StageItemQuest::GetCurrentItem() const {
  for (const core::FastItem& stack : items) {
    if (HeldCount(stack) < stack.Count()) return stack;
  }
  return core::FastItem::None();
}

void StageItemQuest::UpdateStage() {
  // Cleared on every pass, so that a relation hint does not outlive its cause.
  isNeedIncressNPCRelation = nullptr;
  isNeedIncressNPCQuestRelation = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const core::FastItem& stack = items[i];
    if (HeldCount(stack) >= stack.Count()) continue;
    ItemInteractiveObject& finder = itemInteractiveObjects[i];
    const engine::Ref<engine::Node> target = finder.GetTarget();
    if (!target) continue;
    if (const engine::Ref<characters::NPC> character = target->Get<characters::NPC>()) {
      const engine::Ref<core::NPCData> npc = character->Data();
      const engine::Ref<core::QuestCondition> quest =
          npc ? npc->GetQuestByItemIDReward(stack.ID()) : nullptr;
      // An NPC without data or without a quest for this item is marked anyway. If the quest needs
      // relation 5, a value of 3 hides the marker and publishes the pair for the getters, while 5
      // marks the NPC.
      if (!npc || !quest || npc->RelationValue() >= quest->MinRelation()) {
        UpdateTraker(target);
        return;
      }
      isNeedIncressNPCRelation = npc;
      isNeedIncressNPCQuestRelation = quest;
      HideTraker();
      return;
    }
    // Only a finder at the current location with no interactive object leads on to the search for
    // a building that crafts the item.
    if (!finder.IsCurrentLocation() || !finder.InteractiveObjectIsNull()) {
      UpdateTraker(target);
      return;
    }
    const engine::Ref<core::ObjectData> crafter =
        objects::BuildZone::GetObjectDataByItemCraft(stack.ID());
    if (!crafter) {
      UpdateTraker(target);
      // Goes on after marking, so a later short stack may replace this marker with a better lead.
      continue;
    }
    // Keeps an untracked quest from adding build quests on its periodic updates.
    if (!IsTracking()) return;
    QuestsManager::AddNewBuildQuest("Build", "BuildToCraftResources", {crafter}, questName);
    return;
  }
}

std::vector<ProgressStage> StageItemQuest::ToStringList() const {
  std::vector<ProgressStage> lines;
  for (const core::FastItem& stack : items) {
    const engine::Ref<core::Item> item = ItemOf(stack);
    lines.push_back(ProgressStage::Count(item ? item->Icon() : nullptr,
                                         item ? item->NameItem() : "", HeldCount(stack),
                                         stack.Count()));
  }
  return lines;
}

}  // namespace quests
