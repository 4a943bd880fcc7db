/*
 * Draws the state of one inventory slot and turns pointer input into signals for the owning menu.
 * Init binds the slot and redraws; from then on the update redraws a slot that was emptied
 * elsewhere and counts down one with a lifetime. A drag moves only the icon to another parent, and
 * the remembered home position both marks the drag and brings the icon back. The equipment cell
 * adds a fixed item type.
 */
#include "game/ui/kit/cells/cell_view.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/base/fields/fields.h"
#include "engine/scene/system.h"
#include "engine/widgets/controls/click_sounds.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/pointer/drag_relay.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "game/ui/kit/widgets/copies.h"

namespace ui {
namespace {

constexpr float kSpentAlpha = 0.5f;  ///< Of the icon of a stack of none.
constexpr float kSolidAlpha = 0.9f;  ///< From here up an icon is an item, and not a placeholder.

}  // namespace

ENGINE_REGISTER(CellView);
ENGINE_REGISTER(EquipmentCellView);

void CellView::Describe(engine::Fields<CellView>& fields) {
  fields.Required("imageCanvasGroup", &CellView::imageCanvasGroup);
  fields.Required("image", &CellView::image);
  fields.Optional("isEnergy", &CellView::isEnergy);
  fields.Optional("countView", &CellView::countView);
  fields.Required("countText", &CellView::countText);
  fields.Optional("emptyView", &CellView::emptyView);
  fields.Optional("busyView", &CellView::busyView);
  fields.Optional("typeImages", &CellView::typeImages);
  fields.Optional("selectedViews", &CellView::selectedViews);
  fields.Optional("sound", &CellView::sound);
  fields.Optional("onlyClick", &CellView::onlyClick);
}

void CellView::OnCreate() {
  // The flag decides here, once, whether a relay is attached. Setting it later through Init leaves
  // the relay in place, which is why OnBeginDrag and OnDrop test it again.
  if (onlyClick) return;
  const engine::Ref<engine::DragRelay> relay = GetNode().GetOrAdd<engine::DragRelay>();
  relay->onBeginDrag.Add(this, &CellView::OnBeginDrag);
  relay->onDrag.Add(this, &CellView::OnDrag);
  relay->onEndDrag.Add(this, &CellView::OnEndDrag);
  relay->onDrop.Add(this, &CellView::OnDrop);
}

void CellView::OnDestroy() {
  // A second finger can take the cell away in mid-drag, and its icon must not stay behind.
  if (IsDragged() && image) image->GetNode().Destroy();
}

void CellView::Init(engine::Ref<core::Slot> newSlot, engine::Ref<engine::Node> newParent) {
  // Brings a dragged icon home before the slot and the drag parent are replaced. Without a drag it
  // does nothing.
  OnEndDrag();
  slot = newSlot;
  parent = newParent;
  UpdateView();
}

void CellView::Init(engine::Ref<core::Slot> newSlot, engine::Ref<engine::Node> newParent,
                    bool newOnlyClick) {
  onlyClick = newOnlyClick;
  // This calls the virtual overload, so a FuelView hides its bar on this path too.
  Init(newSlot, newParent);
}

// Needs a slot, so Init has to come first. An item with a count of 0 still shows its icon, at half
// strength; with no item the icon is fully transparent and the selection is dropped.
void CellView::UpdateView() {
  const engine::Ref<core::Item> item = slot->GetItem();
  SetShown(busyView, !slot->IsFree());
  SetShown(emptyView, slot->IsFree());
  SetShown(isEnergy, item && item->IsFood());
  if (item) {
    ShowIcon(item->Icon(), HasStack() ? 1 : kSpentAlpha);
    const engine::Color tint = core::ItemManager::Items()->GetRareColor(item->GetRareItemType());
    for (const engine::Ref<engine::Picture>& typeImage : typeImages) typeImage->SetColor(tint);
  } else {
    ShowIcon({}, 0);
    Select(false);
  }
  UpdateText();
}

void CellView::ShowIcon(engine::Ref<engine::Sprite> sprite, float alpha) {
  image->SetSprite(sprite);
  imageCanvasGroup->SetAlpha(alpha);
}

void CellView::UpdateText() {
  countText->SetText(CountText());
  SetShown(countView, !countText->Text().empty());
}

// The first case that fits wins: a MaxSlot gives text such as "3/10", a lifetime gives the time
// left, and a stackable item gives its count. Anything else gives an empty text, for which
// UpdateText hides countView.
std::string CellView::CountText() const {
  if (slot.As<core::MaxSlot>()) return fmt::format("{}/{}", slot->Count(), slot->MaxCount());
  if (slot->HasLifetime()) return core::Utility::FloatToTimeFormat(SecondsLeft());
  const engine::Ref<core::Item> item = slot->GetItem();
  return item && item->MaxCountOnSlot() > 1 ? std::to_string(slot->Count()) : "";
}

float CellView::SecondsLeft() const {
  return static_cast<float>((slot->Lifetime() - core::TimeTick::Now()).TotalSeconds());
}

void CellView::Update() {
  if (!slot) return;
  if (slot->IsFree()) {
    // A solid icon over a free slot means that the item left without a redraw. The redraw sets the
    // alpha to 0, so this runs once, while a placeholder at 0.6 stays below the limit and is kept.
    if (imageCanvasGroup->Alpha() >= kSolidAlpha) UpdateView();
  } else if (slot->HasLifetime()) {
    countText->SetText(core::Utility::FloatToTimeFormat(SecondsLeft()));
    // At zero the whole stack goes, not just one unit.
    if (SecondsLeft() <= 0) DeleteItem();
  }
}

void CellView::Select(bool value) { SetShown(selectedViews, value); }

void CellView::DeleteItem() {
  // A stock's slot keeps its item through `Remove`, so it is the count that has to go.
  slot->RemoveCount(slot->Count());
  // Reporting no cell lets the owner drop its selection; SelectItemPanel, for one, then hides its
  // value popup.
  OnClickCell(nullptr);
  UpdateView();
}

void CellView::PlaySound() const {
  if (sound) engine::GetSystem<engine::ClickSounds>().Play(sound);
}

void CellView::OnPointerClick(const engine::PointerEvent&) {
  if (HasStack()) PlaySound();
  OnClickCell(HasStack() ? this : nullptr);
}

void CellView::OnBeginDrag(const engine::PointerEvent&) {
  // The last test stops a second drag of the same cell from overwriting iconHome with the icon's
  // place under the drag parent.
  if (onlyClick || !HasStack() || IsDragged()) return;
  OnClickCell(nullptr);
  OnDragCell(this);

  engine::Node& icon = image->GetNode();
  // Has to be read before the parent changes, because the index and the anchored position are
  // relative to the current parent.
  iconHome = {engine::WidgetOf(*image).AnchoredPosition(), icon.SiblingIndex()};
  icon.SetParent(parent);
  // The icon lies under the pointer during the drag and would otherwise catch the drop meant for
  // the cell beneath it.
  imageCanvasGroup->SetBlocksPointer(false);
  PlaySound();
}

void CellView::OnDrag(const engine::PointerEvent& event) {
  if (IsDragged()) image->GetNode().SetPosition({event.position, 0});
}

void CellView::OnEndDrag(const engine::PointerEvent&) {
  // One drag can end more than once: through a drop handler or Init, and then through the relay.
  // The first call resets iconHome, so later ones stop here and the sound plays once.
  if (!IsDragged()) return;
  engine::Node& icon = image->GetNode();
  // The parent comes first, since the index and position set next count within it.
  icon.SetParent(&GetNode());
  icon.SetSiblingIndex(iconHome->siblingIndex);  // Under the count again.
  engine::WidgetOf(*image).SetAnchoredPosition(iconHome->position);
  iconHome.reset();
  imageCanvasGroup->SetBlocksPointer(true);
  Select(false);
  PlaySound();
}

void CellView::OnDrop(const engine::PointerEvent&) {
  if (!onlyClick) OnDropCell(this);
}

void EquipmentCellView::Describe(engine::Fields<EquipmentCellView>& fields) {
  fields.Base<CellView>();
}

void EquipmentCellView::Init(engine::Ref<core::Slot> newSlot, engine::Ref<engine::Node> newParent,
                             core::ItemType type) {
  itemType = type;
  Init(newSlot, newParent);
}

}  // namespace ui
