#pragma once

#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/kit/cells/fuel_view.h"

namespace core {
struct ResourceParameter;
}  // namespace core

namespace player {
class PlayerInventory;
}

namespace ui {

/// What a menu does with the cells of a machine that burns fuel. The menu binds the cells to the
/// fuel slots, and opens the picker.
class FuelCells {
 public:
  using Views = std::vector<engine::Ref<FuelView>>;

  /// For every frame: puts the bar on the cell of the item that burns, or on an empty one.
  void ShowBurning(const Views& cells, const core::ResourceParameter& fuel);

  /// For a tap on a cell: gives its stack back to the player and selects it. False when the tap
  /// does nothing; otherwise the picker should open.
  bool Select(const Views& cells, engine::Ref<CellView> cell, player::PlayerInventory& inventory);
  /// For the picker's answer: moves that stack from the player to the selected cell.
  void Load(const core::FastItem& stack, player::PlayerInventory& inventory);

  /// Sends the player to find some.
  static void FindFuel();

 private:
  engine::Ref<CellView> selectedFuel;  ///< The cell that the picker fills.
  engine::Ref<CellView> activeFuel;    ///< The one that has had the bar last.
};

}  // namespace ui
