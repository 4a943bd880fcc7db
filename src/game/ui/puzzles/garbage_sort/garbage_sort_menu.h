#pragma once

#include <vector>

#include "engine/base/values/math.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Label;
class Node;
class Widget;
}  // namespace engine

namespace player {
class PlayerController;
}

namespace puzzles {
class WasteRecyclingObject;
}

namespace ui {

class CellView;
class GiveItemView;

/// The menu of a recycling machine. First it lists the trash in the player's bag; once a bag is
/// chosen it stands aside for the sorting board, with an undo button and a way out. The machine
/// closes it when the game is won.
class GarbageSortMenu : public AbstractMenuUI, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<GarbageSortMenu>& fields);

  void Init(engine::Ref<puzzles::WasteRecyclingObject> station,
            engine::Ref<player::PlayerController> player);
  /// Lists every stack of trash in the bag, and sizes the grid to them.
  void UpdateView() override;

  /// Selects the cell and describes it; no cell hides the description.
  void OnClickCell(engine::Ref<CellView> cell);
  void CloseGiveItemView() { OnClickCell(nullptr); }
  /// Starts the game for the trash in the cell.
  void OnSortCell(engine::Ref<CellView> cell);
  /// A tap beside the cells.
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnClickCell(nullptr); }

  /// Leaves the machine; a game under way is given up, and the trash stays in the bag.
  void Exit();
  /// Undoes the last move, for its price.
  void Return();

  const std::vector<engine::Ref<CellView>>& Cells() const { return recourceViews; }

 private:
  void OnCreate() override;
  void UpdatePrice();

  engine::Ref<engine::Node> viewSelect;
  engine::Ref<engine::Node> viewSort;
  engine::Ref<CellView> recourceViewPrefab;
  /// The grid that scrolls; its size follows the number of cells, and the window fits it.
  engine::Ref<engine::Widget> inventoryView;
  engine::Vector2 cellPitch{128, 128};  ///< From one cell to the next, gaps included.
  engine::Vector2 padding{20, 20};      ///< Around the cells of the grid.
  engine::Ref<GiveItemView> sortItemView;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> closeSort;
  engine::Ref<engine::Button> returnSort;
  engine::Ref<engine::Node> returnSortPrice;       ///< Shown while an undo costs energy,
  engine::Ref<engine::Label> returnSortPriceText;  ///< and how much.

  std::vector<engine::Ref<CellView>> recourceViews;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<puzzles::WasteRecyclingObject> wasteRecyclingObject;
  engine::Ref<CellView> currentCell;
};

}  // namespace ui
