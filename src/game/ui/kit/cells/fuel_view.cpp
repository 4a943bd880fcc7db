/*
 * Adds a bar, a faint placeholder icon and an attention mark to a cell. A redraw from the slot
 * replaces the placeholder, so the placeholder has to be drawn last.
 */
#include "game/ui/kit/cells/fuel_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "game/core/items/item.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

// Has to stay below kSolidAlpha, 0.9 in the base cell, or its update would take the placeholder
// for an item that has left and clear it.
constexpr float kPlaceholderAlpha = 0.6f;

}  // namespace

ENGINE_REGISTER(FuelView);

void FuelView::Describe(engine::Fields<FuelView>& fields) {
  fields.Base<CellView>();
  fields.Optional("animSelected", &FuelView::animSelected);
  fields.Optional("bar", &FuelView::bar);
  fields.Optional("fill", &FuelView::fill);
}

void FuelView::Init(engine::Ref<core::Slot> newSlot, engine::Ref<engine::Node> newParent) {
  CellView::Init(newSlot, newParent);
  SetShown(bar, false);
}

void FuelView::SetBarAmount(bool active, float value) {
  SetShown(bar, active);
  if (fill) fill->SetFillAmount(value);
  if (GetSlot()) UpdateView();
}

void FuelView::InitEmpty(engine::Ref<core::Item> item) {
  ShowIcon(item->Icon(), kPlaceholderAlpha);
}

void FuelView::InitEmpty(engine::Ref<core::Item> item, float value) {
  // Goes first because it redraws the cell when there is a slot, which would wipe the placeholder
  // icon.
  SetBarAmount(true, value);
  InitEmpty(item);
}

void FuelView::SetAnimation(bool value) { SetShown(animSelected, value); }

void FuelView::OnPointerClick(const engine::PointerEvent&) {
  PlaySound();
  OnClickCell(this);
  SetAnimation(false);
}

}  // namespace ui
