/*
 * Shows one slot of the item bar: an item, its icon and how many are held. Both UpdateItem and Use
 * change the data and count first, then redraw through UpdateView. Clicking only reports the item
 * to onUseItem.
 */
#include "game/puzzles/virus/views/item_view.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/puzzles/virus/cell_data.h"

namespace puzzles::virus {

ENGINE_REGISTER_AS(ItemView, "VirusItemView");

void ItemView::Describe(engine::Fields<ItemView>& fields) {
  fields.Required("icon", &ItemView::icon);
  fields.Required("count", &ItemView::count);
}

void ItemView::OnCreate() {
  if (const auto button = GetComponent<engine::Button>())
    button->onClick.Add(this, &ItemView::ClickItem);
  UpdateView();
}

void ItemView::UpdateItem(engine::Ref<const ItemData> item) {
  data = item;
  // Each call with an item adds one, so a slot with 2 goes to 3, while a null item empties the
  // slot.
  currentCount = data ? currentCount + 1 : 0;
  UpdateView();
}

void ItemView::UpdateView() {
  UpdateIcon();
  UpdateCount();
}

void ItemView::Use() {
  // Using the last one also clears the item, so further clicks on the slot do nothing.
  if (--currentCount < 1) {
    currentCount = 0;
    data = nullptr;
  }
  UpdateView();
}

void ItemView::UpdateIcon() {
  if (data) icon->SetSprite(data->IconOnInventory());
  icon->GetNode().SetActive(static_cast<bool>(data));
}

void ItemView::UpdateCount() {
  count->SetText(std::to_string(currentCount));
  count->GetNode().SetActive(currentCount > 0);
}

void ItemView::ClickItem() {
  // The click itself spends nothing; the count drops only when Use is called.
  if (data && onUseItem) onUseItem(*this, *data);
}

}  // namespace puzzles::virus
