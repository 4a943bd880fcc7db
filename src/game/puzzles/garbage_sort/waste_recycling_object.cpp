/*
 * Lets the player sort a piece of trash on the board and turns it into goods kept in the station's
 * inventory. StartSort remembers the slot, the trash and the player, and hands the board a
 * callback; when the board is cleared, Finish takes the trash away and stores its yield in a job.
 * Update moves the goods of an ended job into the inventory, and the next interaction hands them
 * to the player. An empty job is dropped and its marker hidden. Spawn and GetLocationObject carry
 * job and inventory through the record.
 */
#include "game/puzzles/garbage_sort/waste_recycling_object.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/core/inventory/slot.h"
#include "game/core/items/item.h"
#include "game/core/items/item_manager.h"
#include "game/core/items/items_data.h"
#include "game/core/records/status_value.h"
#include "game/core/save/location_object.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/target.h"
#include "game/player/input/player_input.h"
#include "game/player/inventory/player_inventory.h"
#include "game/player/player_controller.h"
#include "game/player/status/player_status.h"
#include "game/puzzles/garbage_sort/garbage_data.h"
#include "game/puzzles/garbage_sort/garbage_sort_object.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/quests_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace puzzles {

using core::EventBus;
using engine::Ref;
using events::IGarbageSortUIHandler;
using events::IGlobalMessageUIHandler;
using events::ITargetUIHandler;

ENGINE_REGISTER(WasteRecyclingObject);

void WasteRecyclingObject::Describe(engine::Fields<WasteRecyclingObject>& fields) {
  fields.Base<PuzzleObject>();
  fields.Required("garbageSort", &WasteRecyclingObject::garbageSort);
  fields.Optional("quest", &WasteRecyclingObject::quest);
  fields.Optional("resources", &WasteRecyclingObject::resources);
}

void WasteRecyclingObject::Validate(engine::Problems& problems) const {
  PuzzleObject::Validate(problems);
  if (quest && resources.empty()) problems.push_back("a quest's sorting needs its \"resources\"");
}

// Using it

bool WasteRecyclingObject::IsCanInteract() const {
  if (!PuzzleObject::IsCanInteract()) return false;
  if (garbageSort && garbageSort->IsClosing()) return false;
  // A job still running with nothing to take blocks the station; goods in the inventory open it
  // whatever the state of the job.
  return !sort || sort->IsFinished() || !GetInventory().IsEmpty();
}

void WasteRecyclingObject::OnPersonSelect(objects::Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (value) {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::HideObjetClickIntercat(&GetNode());
  }
}

void WasteRecyclingObject::OnInteractive(objects::Person person) {
  const Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  // Goods come first: the sorting window opens only when the inventory is empty.
  if (!GetInventory().IsEmpty()) {
    TakeSortGarbage(*player);
  } else if (!sort || sort->IsFinished()) {
    PuzzleObject::OnInteractive(person);
    EventBus::RaiseEvent(&IGarbageSortUIHandler::ShowGarbageSort, Ref<WasteRecyclingObject>(this),
                         player);
  }
  if (const Ref<player::PlayerInput> input = player->GetPlayerInput()) input->ResetAction();
}

// The game

bool WasteRecyclingObject::StartSort(Ref<core::Slot> chosen, Ref<player::PlayerController> player) {
  if (!chosen || chosen->IsFree() || !garbageSort || garbageSort->IsClosing()) return false;
  const Ref<core::Item> trash = chosen->GetItem();
  if (!trash || !trash->IsTrash()) return false;

  slot = chosen;
  // Kept beside the slot, because the slot may hold something else by the time the game ends;
  // Finish compares the two.
  trashItemId = chosen->IndexItem();
  sortingPlayer = player;
  garbageDatas = garbageSort->StartSort(trash->CountGarbageSort(), [this] { Finish(); });
  engine::GetDevice().Vibrate();
  // No kinds means that the board dealt no game.
  return !garbageDatas.empty();
}

int WasteRecyclingObject::GetPriceReturn() const {
  // The count is of undos already made, so the first kFreeReturns undos cost nothing.
  if (!garbageSort || garbageSort->ReturnCount() < kFreeReturns) return 0;
  const Ref<core::Item> trash = slot ? slot->GetItem() : Ref<core::Item>();
  return trash ? trash->PriceReturn() : 0;
}

void WasteRecyclingObject::ReturnLastMove() {
  if (!garbageSort || !sortingPlayer || !sortingPlayer->Status()) return;
  // Read before the undo, which raises the board's count: read afterwards, the last free undo
  // would already be charged. Energy equal to the price is enough, and an undo that the board
  // refuses costs nothing.
  const int price = GetPriceReturn();
  core::StatusValue& energy = sortingPlayer->Status()->Energy();
  if (energy.Value() < static_cast<float>(price)) return;
  if (garbageSort->ReturnLastMove()) energy.SetValue(energy.Value() - static_cast<float>(price));
}

// Keeps slot and trashItemId as they are: a closing already under way still ends in Finish, which
// needs both.
void WasteRecyclingObject::ExitSort() {
  if (garbageSort) garbageSort->Reset();
  Exit();
}

void WasteRecyclingObject::Finish() {
  // Leaving in the closing seconds still completes the game, but only with the trash it was for.
  if (slot && slot->IsEqualsItem(trashItemId)) {
    // Copied before the removal, as its id and contents are used afterwards for the message, the
    // job and the yield.
    const core::FastItem trash = slot->CloneFastItem();
    slot->Remove();
    const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(trash.ID());
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::RemoveItemMessage, item, 1);

    // The goods wait in the job for now; it is Update that puts them into the inventory.
    sort = core::Sort(trash.ID(), Yield(trash), 0);
    UpdateProperties();
    ShowReady();
    quests::QuestsManager::UpdateQuests();
  }
  // Reached even if the trash was gone from its slot: there is no new job then, but the window and
  // the board still close.
  slot = nullptr;
  trashItemId = core::kNoItem;

  EventBus::RaiseEvent(&IGarbageSortUIHandler::HideGarbageSort);
  if (garbageSort) garbageSort->Reset();
  Exit();
  engine::GetDevice().Vibrate();
}

// The first source that applies wins: an active quest gives its own resources, then trash with
// items inside gives those, and otherwise each kind dealt by the board gives its roll. Quest goods
// thus replace the others and are not added to them.
std::vector<core::FastItem> WasteRecyclingObject::Yield(const core::FastItem& trash) const {
  std::vector<core::FastItem> goods;
  if (quest && quest->IsActive()) {
    for (const core::Resurce& entry : resources) goods.push_back(entry.GetResurce());
    return goods;
  }
  if (!trash.AdditiveItems().empty()) {
    for (const core::FastItemAdditive& inside : trash.AdditiveItems()) {
      goods.push_back(inside.GetFastItem());
    }
    return goods;
  }
  for (const Ref<GarbageData>& kind : garbageDatas) {
    if (kind && kind->Item()) goods.push_back(kind->FItem());
  }
  return goods;
}

// The job

void WasteRecyclingObject::Update() {
  if (!sort) return;
  if (sort->IsEmpty()) {
    sort.reset();
    return HideMarker();
  }
  if (sort->IsFinished()) return;
  ShowProgress();
  if (!sort->IsFinish()) return;
  ShowReady();
  AddItemsSilently(sort->GarbageDatas());
  UpdateProperties();
}

void WasteRecyclingObject::TakeSortGarbage(player::PlayerController& player) {
  // The player may have room for only a part. What is left keeps the job and its marker, so that
  // the player can come back for it.
  for (const core::ChangeResult& moved : player.Inventory()->AddItems(GetInventory())) {
    if (moved.countRemoved < 1) continue;
    EventBus::RaiseEvent(&IGlobalMessageUIHandler::AddItemMessage,
                         core::ItemManager::Items()->GetItemByID(moved.itemID), moved.countRemoved);
  }
  if (GetInventory().IsEmpty()) {
    sort.reset();
    HideMarker();
  } else {
    EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessage, "NoInventorySpace");
  }
  UpdateProperties();
}

// Needs a job: sort is read here without a test, so whoever shows a marker sets or tests it first.
Ref<engine::Sprite> WasteRecyclingObject::JobIcon() const {
  const Ref<core::Item> item = core::ItemManager::Items()->GetItemByID(sort->ItemId());
  return item ? item->Icon() : Ref<engine::Sprite>();
}

void WasteRecyclingObject::ShowProgress() const {
  EventBus::RaiseEvent(&ITargetUIHandler::ShowTarget, events::Target{.ID = globalID,
                                                                     .Icon = JobIcon(),
                                                                     .Transform = &GetNode(),
                                                                     .Offset = engine::kUp,
                                                                     .Time = sort->CurrentTime(),
                                                                     .MaxTime = sort->MaxTime(),
                                                                     .Count = 0});
}

// Goes by the same id as the progress marker, but gives no times.
void WasteRecyclingObject::ShowReady() const {
  EventBus::RaiseEvent(
      &ITargetUIHandler::ShowTarget,
      events::Target{
          .ID = globalID, .Icon = JobIcon(), .Transform = &GetNode(), .Offset = engine::kUp});
}

void WasteRecyclingObject::HideMarker() const {
  EventBus::RaiseEvent(&ITargetUIHandler::HideTarget,
                       events::Target{.ID = globalID, .Transform = &GetNode()});
}

// Its record

void WasteRecyclingObject::Spawn(const core::LocationObject& record) {
  globalID = record.GlobalID;  // The marker goes by it.
  AddItemsSilently(record.Inventory);
  // A record without a job reads back an empty one, which is no job at all.
  if (record.Sort.IsEmpty()) {
    sort.reset();
  } else {
    sort = record.Sort;
    ShowProgress();
    if (sort->IsFinished()) ShowReady();
  }
  PuzzleObject::Spawn(record);
}

core::LocationObject WasteRecyclingObject::GetLocationObject() const {
  core::LocationObject record;
  FillRecord(record);
  record.TypeObject = core::TypeObject::WasteRecycling;
  record.Level = levelIndex;
  record.Inventory = GetInventory().GetFastItems();
  // Without a job the record keeps its default, which Spawn takes for none.
  if (sort) record.Sort = *sort;
  return record;
}

}  // namespace puzzles
