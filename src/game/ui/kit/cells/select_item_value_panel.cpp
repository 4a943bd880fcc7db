/*
 * Keeps the chosen count in the slider alone. Init stores the cell and the cap, and UpdateView
 * turns them into the slider's range. The plus and minus buttons just move the slider, whose
 * change signal redraws the count text, and adding or closing goes out through signals to the
 * owner.
 */
#include "game/ui/kit/cells/select_item_value_panel.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text/label.h"
#include "game/core/items/item.h"

namespace ui {

ENGINE_REGISTER(SelectItemValuePanel);

void SelectItemValuePanel::Describe(engine::Fields<SelectItemValuePanel>& fields) {
  fields.Base<CellPopup>();
  fields.Required("titleText", &SelectItemValuePanel::titleText);
  fields.Required("itemIcon", &SelectItemValuePanel::itemIcon);
  fields.Required("countText", &SelectItemValuePanel::countText);
  fields.Required("slider", &SelectItemValuePanel::slider);
  fields.Required("addButton", &SelectItemValuePanel::addButton);
  fields.Required("plusButton", &SelectItemValuePanel::plusButton);
  fields.Required("minusButton", &SelectItemValuePanel::minusButton);
  fields.Required("close", &SelectItemValuePanel::close);
}

void SelectItemValuePanel::OnCreate() {
  CellPopup::OnCreate();
  // Writes the text once at the start, since the signal below reports later changes only.
  ShowCount();
  slider->onValueChanged.Add(this, &SelectItemValuePanel::ShowCount);
  plusButton->onClick.Add(this, [this] { slider->SetValue(slider->GetValue() + 1); });
  minusButton->onClick.Add(this, [this] { slider->SetValue(slider->GetValue() - 1); });
  // The cell and count are read at the click, so this reports the cell of the latest Init.
  addButton->onClick.Add(this, [this] { OnAdd(cellUI, Count()); });
  close->onClick.Add(this, [this] {
    Hide();
    OnClose();
  });
}

void SelectItemValuePanel::Init(engine::Ref<CellView> cell, int newMaxCount) {
  cellUI = cell;
  maxCount = newMaxCount;
  UpdateView();
}

void SelectItemValuePanel::UpdateView() {
  const engine::Ref<core::Item> item = ItemOrHide();
  // Leaves before the cell's slot is read. The range, title and icon then stay as they were.
  if (!item) return;
  // Both the stack and the cap limit the range: with a cap of 5, a stack of 12 gives 0 to 5 and a
  // stack of 3 gives 0 to 3.
  slider->SetRange(0, static_cast<float>(std::min(cellUI->GetSlot()->Count(), maxCount)));
  titleText->SetText(item->NameItem());
  itemIcon->SetSprite(item->Icon());
}

int SelectItemValuePanel::Count() const { return engine::ToInt(slider->GetValue()); }

void SelectItemValuePanel::ShowCount() { countText->SetText("x" + std::to_string(Count())); }

}  // namespace ui
