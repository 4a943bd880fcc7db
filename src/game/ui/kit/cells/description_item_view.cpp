/*
 * Fills a popup with an item's name, description and food effects, and picks the buttons that fit
 * the item, its slot and the screen. Init stores the cell and its context and refreshes the view;
 * showing the popup is a separate call. Most buttons only report the cell to the owner through a
 * signal, while deleting is carried out here.
 */
#include "game/ui/kit/cells/description_item_view.h"

#include <fmt/format.h>

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item_manager.h"
#include "game/objects/dirt/player_trash.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

/// "Energy +20/10s"
std::string EffectText(std::string_view key, int amount, int seconds) {
  std::string text = fmt::format("{} +{}", engine::Translate("UI", key), amount);
  // With no duration the text ends after the amount, as in "Energy +20".
  if (seconds > 0) text += fmt::format("/{}{}", seconds, engine::Translate("UI", "s"));
  return text;
}

}  // namespace

ENGINE_REGISTER(DescriptionItemView);

void DescriptionItemView::Describe(engine::Fields<DescriptionItemView>& fields) {
  fields.Base<CellPopup>();
  fields.Required("nameText", &DescriptionItemView::nameText);
  fields.Required("desriptionText", &DescriptionItemView::desriptionText);
  fields.Required("debaffView", &DescriptionItemView::debaffView);
  fields.Required("energyView", &DescriptionItemView::energyView);
  fields.Required("energyText", &DescriptionItemView::energyText);
  fields.Required("maxEnergyView", &DescriptionItemView::maxEnergyView);
  fields.Required("maxEnergyText", &DescriptionItemView::maxEnergyText);
  fields.Required("buttonsView", &DescriptionItemView::buttonsView);
  fields.Required("delete", &DescriptionItemView::deleteButton);
  fields.Required("split", &DescriptionItemView::split);
  fields.Optional("equip", &DescriptionItemView::equip);
  fields.Optional("takeOff", &DescriptionItemView::takeOff);
  fields.Optional("take", &DescriptionItemView::take);
  fields.Optional("add", &DescriptionItemView::add);
  fields.Required("use", &DescriptionItemView::use);
}

void DescriptionItemView::OnCreate() {
  // The base hides the popup at the start, so this override has to call it.
  CellPopup::OnCreate();
  deleteButton->onClick.Add(this, &DescriptionItemView::Delete);
  // Report skips a button that is null, so the optional ones can be absent from a screen's layout.
  Report(split, OnSplit);
  Report(use, OnUse);
  Report(takeOff, OnTakeOff);
  Report(equip, OnEquip);
  Report(take, OnTake);
  Report(add, OnAdd);
}

void DescriptionItemView::Init(engine::Ref<CellView> cell, Type newType) {
  // Keeps the side given by the last full Init, or the bag flag's default of false.
  Init(cell, newType, isPlayerInventory);
}

void DescriptionItemView::Init(engine::Ref<CellView> cell, Type newType, bool isInBag) {
  cellUI = cell;
  type = newType;
  isPlayerInventory = isInBag;
  UpdateView();
}

void DescriptionItemView::UpdateView() {
  // Without an item the popup is already hidden here, and its old texts are left as they are.
  const engine::Ref<core::Item> item = ItemOrHide();
  if (!item) return;
  nameText->SetText(item->NameItem());
  desriptionText->SetText(item->DescriptionItem());
  UpdateButtons(*item);
  UpdateEffects(item);
}

void DescriptionItemView::UpdateButtons(const core::Item& item) {
  const engine::Ref<core::Slot> slot = cellUI->GetSlot();
  const bool isWorn = static_cast<bool>(cellUI.As<EquipmentCellView>());
  const bool isAtStorage = type == Type::Storage;

  bool isAnyOffered = false;
  // An absent button never counts as offered, so it can't keep an empty buttonsView on screen.
  const auto offer = [&](engine::Ref<engine::Button> button, bool fits) {
    SetShown(button, fits);
    isAnyOffered |= button && fits;
  };
  // Five of a resource that is not food, in a plain slot of the bag on the storage screen, get
  // split and add. A single one on the player's screen gets none of these buttons, and buttonsView
  // is hidden.
  offer(use, item.IsFood());
  offer(split, slot->Count() > 1 && !slot.As<core::StockSlot>());
  offer(equip, !isAtStorage && !isWorn && !item.IsResources() && !item.IsTrash());
  offer(takeOff, !isAtStorage && isWorn);
  offer(take, isAtStorage && !isPlayerInventory);
  offer(add, isAtStorage && isPlayerInventory);
  buttonsView->SetActive(isAnyOffered);
  // Depends only on whether trash can be spawned, not on the item, so it stays out of the count
  // above.
  SetShown(deleteButton, objects::CanSpawnTrash());
}

void DescriptionItemView::UpdateEffects(engine::Ref<core::Item> item) {
  const engine::Ref<core::FoodItem> food = item.As<core::FoodItem>();
  // The cast gives null for anything but food, which hides all three views and leaves the texts
  // untouched.
  energyView->SetActive(food && food->AddEnergy() > 0);
  maxEnergyView->SetActive(food && food->AddMaxEnergy() > 0);
  debaffView->SetActive(energyView->IsActiveSelf());
  if (!food) return;
  energyText->SetText(EffectText("Energy", food->AddEnergy(), food->TimeAddEnergy()));
  maxEnergyText->SetText(EffectText("MaxEnergy", food->AddMaxEnergy(), food->TimeAddMaxEnergy()));
}

void DescriptionItemView::Delete() {
  // The pile that made room when the popup opened may have turned to trash since.
  if (!cellUI->HasStack() || !objects::CanSpawnTrash()) return UpdateView();
  // The copy has to be made before DeleteItem, which takes the whole count out of the slot.
  // DeleteItem also reports no cell, so that the owner can clear its selection.
  objects::SpawnTrash(cellUI->GetSlot()->CloneFastItem());
  cellUI->DeleteItem();
}

}  // namespace ui
