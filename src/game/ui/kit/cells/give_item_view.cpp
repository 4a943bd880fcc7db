/*
 * Shows an item's name and description in a popup with two buttons: one reports the cell to the
 * owner, the other hides the popup.
 */
#include "game/ui/kit/cells/give_item_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"

namespace ui {

ENGINE_REGISTER(GiveItemView);

void GiveItemView::Describe(engine::Fields<GiveItemView>& fields) {
  fields.Base<CellPopup>();
  fields.Required("nameText", &GiveItemView::nameText);
  fields.Required("desriptionText", &GiveItemView::desriptionText);
  fields.Required("close", &GiveItemView::close);
  fields.Required("give", &GiveItemView::give);
}

void GiveItemView::OnCreate() {
  CellPopup::OnCreate();
  // Only raises the signal; the popup stays up until something else hides it.
  Report(give, OnGive);
  close->onClick.Add(this, [this] {
    // The popup is hidden before the listeners run, so one that shows it again is not undone.
    Hide();
    OnClose();
  });
}

void GiveItemView::Init(engine::Ref<CellView> cell) {
  cellUI = cell;
  UpdateView();
}

void GiveItemView::UpdateView() {
  const engine::Ref<core::Item> item = ItemOrHide();
  if (!item) return;
  nameText->SetText(item->NameItem());
  desriptionText->SetText(item->DescriptionItem());
}

}  // namespace ui
