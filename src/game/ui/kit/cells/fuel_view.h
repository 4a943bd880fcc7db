#pragma once

#include "game/ui/kit/cells/cell_view.h"

namespace ui {

/// A cell of a machine, such as one for fuel or fertilizer. It has a bar, and no drag and drop.
class FuelView : public CellView {
 public:
  static void Describe(engine::Fields<FuelView>& fields);

  using CellView::Init;
  /// Also hides the bar.
  void Init(engine::Ref<core::Slot> slot, engine::Ref<engine::Node> parent) override;

  /// `value` is how much of the unit in use is gone, from 0 to 1. Redraws the cell.
  void SetBarAmount(bool active, float value);
  /// Shows, faintly, which item belongs in the empty cell.
  void InitEmpty(engine::Ref<core::Item> item);
  /// The same with the bar, for a last unit that has left the slot and still burns.
  void InitEmpty(engine::Ref<core::Item> item, float value);
  /// Asks for attention, until the cell is clicked.
  void SetAnimation(bool value);

  /// Reports the cell even when it is free.
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& /*event*/) override {}
  void OnDrop(const engine::PointerEvent& /*event*/) override {}

 private:
  engine::Ref<engine::Node> animSelected;
  engine::Ref<engine::Node> bar;
  engine::Ref<engine::Picture> fill;
};

}  // namespace ui
