#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/core/inventory/slot.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace ui {

/// One entry of the loot panel: the icon, name and count of a stack.
class ItemView : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<ItemView>& fields);

  engine::Signal<engine::Ref<ItemView>> OnClickCell;  ///< With no entry when its slot is free.

  void Init(engine::Ref<core::Slot> slot);
  void UpdateView();
  void DeleteItem();

  engine::Ref<core::Slot> GetSlot() const { return slot; }
  bool IsFree() const { return !slot || slot->IsFree(); }

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  engine::Ref<engine::Picture> image;
  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> countText;
  engine::Ref<core::Slot> slot;
};

}  // namespace ui
