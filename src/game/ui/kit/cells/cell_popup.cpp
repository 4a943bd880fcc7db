/*
 * Places a popup beside its cell and shows or hides it by its fade group, so the node itself can
 * stay active and run the routine. A derived popup sets the cell, fills its contents and uses the
 * shared helpers for an empty cell and for its buttons.
 */
#include "game/ui/kit/cells/cell_popup.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/window/screen.h"
#include "engine/widgets/canvases.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/widget.h"
#include "game/core/items/item.h"

namespace ui {

void CellPopup::Describe(engine::Fields<CellPopup>& fields) {
  fields.Optional("offset", &CellPopup::offset);
}

void CellPopup::Show() { StartRoutine(Place()); }

void CellPopup::Hide() {
  StopAllRoutines();
  GetComponent<engine::FadeGroup>()->SetShown(false);
}

engine::Ref<core::Item> CellPopup::ItemOrHide() {
  const engine::Ref<core::Item> item = cellUI ? cellUI->GetSlot()->GetItem() : nullptr;
  if (!item) Hide();
  return item;
}

void CellPopup::Report(engine::Ref<engine::Button> button, CellView::Event& event) {
  if (button) button->onClick.Add(this, [this, &event] { event(cellUI); });
}

engine::Routine CellPopup::Place() {
  // The cell may be cleared during this wait, so it is checked afterwards. The layout is then
  // updated before any rectangle is read.
  co_await engine::NextFrame();
  if (!cellUI) co_return;

  engine::GetSystem<engine::Canvases>().UpdateLayout();
  const engine::Rect cell = engine::WidgetOf(*cellUI).ScreenRect();
  const engine::Vector2 size = engine::WidgetOf(*this).ScreenRect().Size();
  const engine::Vector2 reach = size / 2.0f + offset;
  // With a width of 200 and an offset of 10, reach.x is 110: a cell centred at 50 puts the popup
  // at 110, which leaves 10 to the left side.
  const float x = std::max(reach.x, std::min(cell.Center().x, engine::ScreenSize().x - reach.x));
  const float y = cell.min.y > size.y ? cell.min.y - reach.y : cell.max.y + reach.y;
  GetNode().SetPosition({x, y, 0});
  GetComponent<engine::FadeGroup>()->SetShown(true);
}

}  // namespace ui
