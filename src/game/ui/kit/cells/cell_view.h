#pragma once

#include <optional>
#include <vector>

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/core/inventory/slot.h"

namespace engine {
class FadeGroup;
class Label;
class Picture;
class Sound;
class Sprite;
}  // namespace engine

namespace ui {

/// Shows one slot, and reports clicks, drags and drops to the menu that owns it. Moving stacks is
/// that menu's work; the cell itself only removes one that has expired.
class CellView : public engine::Component, public engine::ClickHandler {
 public:
  using Event = engine::Signal<engine::Ref<CellView>>;

  static void Describe(engine::Fields<CellView>& fields);

  Event OnClickCell;  ///< With no cell when nothing is to be selected.
  Event OnDragCell;   ///< A drag of this cell has begun.
  Event OnDropCell;   ///< Something was dropped on this cell.

  /// While the icon is dragged, it is a child of `parent`.
  virtual void Init(engine::Ref<core::Slot> slot, engine::Ref<engine::Node> parent);
  void Init(engine::Ref<core::Slot> slot, engine::Ref<engine::Node> parent, bool onlyClick);

  engine::Ref<core::Slot> GetSlot() const { return slot; }
  /// Whether the slot holds at least one of something.
  bool HasStack() const { return slot && !slot->IsFree() && slot->Count() > 0; }
  /// Whether an item of that type may be put here.
  virtual bool Takes(core::ItemType /*type*/) const { return true; }
  bool IsDragged() const { return iconHome.has_value(); }

  virtual void UpdateView();
  void UpdateText();
  virtual void Select(bool value);
  void DeleteItem();

  virtual void OnBeginDrag(const engine::PointerEvent& event);
  virtual void OnDrag(const engine::PointerEvent& event);
  /// Puts the icon back. A drop handler calls it on both cells before it changes their slots.
  virtual void OnEndDrag(const engine::PointerEvent& event = {});
  virtual void OnDrop(const engine::PointerEvent& event);
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void ShowIcon(engine::Ref<engine::Sprite> sprite, float alpha);
  void PlaySound() const;

 private:
  /// Where the icon belongs within the cell.
  struct IconHome {
    engine::Vector2 position;
    int siblingIndex = 0;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  std::string CountText() const;
  float SecondsLeft() const;

  engine::Ref<engine::FadeGroup> imageCanvasGroup;
  engine::Ref<engine::Picture> image;
  engine::Ref<engine::Picture> isEnergy;  ///< The badge of food.
  engine::Ref<engine::Node> countView;
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Node> emptyView;
  engine::Ref<engine::Node> busyView;
  std::vector<engine::Ref<engine::Picture>> typeImages;  ///< Take the colour of the item's rarity.
  std::vector<engine::Ref<engine::Node>> selectedViews;
  engine::Ref<engine::Sound> sound;  ///< Of a stack being touched or put down.
  bool onlyClick = false;  ///< No drag and drop. Set before creation, it lets drags scroll a list.

  engine::Ref<core::Slot> slot;
  engine::Ref<engine::Node> parent;
  std::optional<IconHome> iconHome;  ///< Known while the icon is away.
};

/// A cell of the equipment row, which takes one type of item.
class EquipmentCellView : public CellView {
 public:
  static void Describe(engine::Fields<EquipmentCellView>& fields);

  using CellView::Init;
  void Init(engine::Ref<core::Slot> slot, engine::Ref<engine::Node> parent, core::ItemType type);

  core::ItemType GetItemType() const { return itemType; }
  bool Takes(core::ItemType type) const override { return type == itemType; }

 private:
  core::ItemType itemType = core::ItemType::None;
};

}  // namespace ui
