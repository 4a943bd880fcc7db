/*
 * Draws the stack of one slot and reports clicks on it through OnClickCell, passing itself, or
 * nothing if the slot is free. Init binds the slot; the view is redrawn only on request.
 */
#include "game/ui/menus/loot/item_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"

namespace ui {

ENGINE_REGISTER(ItemView);

void ItemView::Describe(engine::Fields<ItemView>& fields) {
  fields.Required("image", &ItemView::image);
  fields.Required("nameText", &ItemView::nameText);
  fields.Required("countText", &ItemView::countText);
  fields.Action("DeleteItem", &ItemView::DeleteItem);
}

void ItemView::Init(engine::Ref<core::Slot> newSlot) {
  slot = newSlot;
  UpdateView();
}

void ItemView::UpdateView() {
  const engine::Ref<core::Item> item = IsFree() ? nullptr : slot->GetItem();
  if (!item) return;
  image->SetSprite(item->Icon());
  nameText->SetText(item->NameItem());
  // Items that cannot stack show no number, since it could only be 1.
  countText->SetText(item->MaxCountOnSlot() > 1 ? std::to_string(slot->Count()) : "");
}

void ItemView::DeleteItem() {
  slot->Remove();
  OnClickCell(nullptr);
  UpdateView();
}

void ItemView::OnPointerClick(const engine::PointerEvent&) {
  OnClickCell(IsFree() ? nullptr : this);
}

}  // namespace ui
