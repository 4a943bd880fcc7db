/*
 * Fills the loot panel from a source inventory and moves stacks from there to the player. Both
 * OnShowMiniInventory overloads lead to Show, which stores the parties and rebuilds the entries;
 * only the one for piles sets interactivePlayerDirt, which drives the countdown in Update. Single
 * clicks and the take-all button both go through AddItem, which drops emptied entries and hides
 * the panel after the last.
 */
#include "game/ui/menus/loot/mini_inventory_panel.h"

#include "engine/audio/sound.h"
#include "engine/base/fields/fields.h"
#include "engine/scene/system.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sounds.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/objects/dirt/interactive_player_dirt.h"
#include "game/player/inventory/player_inventory.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

using engine::Ref;

void ReportFullBag() {
  core::EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanel, "NoInventorySpace");
}

}  // namespace

ENGINE_REGISTER(MiniInventoryPanel);

void MiniInventoryPanel::Describe(engine::Fields<MiniInventoryPanel>& fields) {
  fields.Required("itemPrefab", &MiniInventoryPanel::itemPrefab);
  fields.Required("takeAllButton", &MiniInventoryPanel::takeAllButton);
  fields.Required("timerFill", &MiniInventoryPanel::timerFill);
  fields.Required("timerText", &MiniInventoryPanel::timerText);
  fields.Required("sound", &MiniInventoryPanel::sound);
}

void MiniInventoryPanel::OnCreate() {
  // The group has to be found before OnHide, which uses it.
  canvasGroup = GetComponent<engine::FadeGroup>();
  OnHide();
  takeAllButton->onClick.Add(this, &MiniInventoryPanel::OnTakeAll);
  core::EventBus::Subscribe(this);
  SetShown(itemPrefab, false);
}

void MiniInventoryPanel::OnShowMiniInventory(engine::Vector3 place,
                                             Ref<player::PlayerInventory> receiver,
                                             Ref<core::Inventory> source) {
  // Forgetting the last pile stops its countdown; otherwise Update would draw that timer over this
  // source, and hide the panel once the pile was trash.
  interactivePlayerDirt = nullptr;
  Show(place, receiver, source);
}

void MiniInventoryPanel::OnShowMiniInventory(engine::Vector3 place,
                                             Ref<player::PlayerInventory> receiver,
                                             Ref<objects::InteractivePlayerDirt> pile) {
  interactivePlayerDirt = pile;
  Show(place, receiver, &pile->GetInventory());
}

void MiniInventoryPanel::Show(engine::Vector3 place, Ref<player::PlayerInventory> receiver,
                              Ref<core::Inventory> source) {
  position = place;
  playerInventory = receiver;
  otherInventory = source;
  canvasGroup->SetShown(true);
  UpdateView();
}

void MiniInventoryPanel::OnHide() { canvasGroup->SetShown(false); }

void MiniInventoryPanel::UpdateView() {
  // There must be exactly one entry per busy slot, because the loop below advances the iterator at
  // each of them without checking for the end.
  ResizeCopies(activeItems, itemPrefab, otherInventory->CountBusySlots(), [this](auto entry) {
    entry->OnClickCell.Add(this, &MiniInventoryPanel::OnClickCell);
  });
  auto entry = activeItems.begin();
  for (const auto& slot : otherInventory->Slots()) {
    if (!slot->IsFree()) (*entry++)->Init(slot.get());
  }

  timerFill->SetFillAmount(1);
  SetShown(timerText, static_cast<bool>(interactivePlayerDirt));
  // New copies may be placed after the button among the siblings, so it is moved back to the end.
  takeAllButton->GetNode().SetAsLastSibling();
}

void MiniInventoryPanel::Update() {
  if (!interactivePlayerDirt) return;
  // An expired pile closes the panel, and the timer is not drawn for it.
  if (interactivePlayerDirt->IsTrash()) return OnHide();
  timerFill->SetFillAmount(interactivePlayerDirt->TimeProgress());
  timerText->SetText(core::Utility::FloatToTimeFormat(interactivePlayerDirt->TimeToTrash()));
}

void MiniInventoryPanel::OnClickCell(Ref<ItemView> entry) {
  // A click on an entry whose slot is free arrives as no entry, and is not reported as a full bag.
  if (entry && !AddItem(entry)) ReportFullBag();
}

void MiniInventoryPanel::OnTakeAll() {
  // AddItem erases emptied entries from activeItems, which would break a loop over that list, so
  // the loop runs over a copy.
  const std::vector<Ref<ItemView>> lastToFirst(activeItems.rbegin(), activeItems.rend());
  bool isAnyRefused = false;
  for (const Ref<ItemView>& entry : lastToFirst) {
    // A refused stack does not end the loop, since a later one may still fit. The message comes
    // once at the end, however many were refused.
    if (!entry->IsFree() && !AddItem(entry)) isAnyRefused = true;
  }
  if (isAnyRefused) ReportFullBag();
}

bool MiniInventoryPanel::AddItem(Ref<ItemView> entry) {
  core::FastItem taken = entry->GetSlot()->CloneFastItem();
  // The count becomes what the player accepted. Of 10 pieces with room for 4, 4 leave the slot and
  // fly to the bag, the entry stays with 6, and the result is true.
  taken.SetCount(playerInventory->AddItem(taken).countAdded);
  // Nothing was accepted, so the slot, the entry and the sound are left alone.
  if (taken.Count() == 0) return false;

  entry->GetSlot()->RemoveCount(taken.Count());
  entry->UpdateView();
  engine::GetSystem<engine::ClickSounds>().Play(sound);
  core::EventBus::RaiseEvent<events::IAddItemUIHundler>(
      [&](auto& feed) { feed.OnPickUpItem(position, taken); });

  if (entry->IsFree()) {
    // The entry leaves the list before its node is destroyed, so the list never refers to a
    // destroyed entry.
    std::erase(activeItems, entry);
    entry->GetNode().Destroy();
  }
  if (activeItems.empty()) OnHide();
  return true;
}

}  // namespace ui
