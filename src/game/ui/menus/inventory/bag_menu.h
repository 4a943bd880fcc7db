#pragma once

#include <vector>

#include "game/ui/kit/abstract_menu_ui.h"
#include "game/ui/kit/cells/description_item_view.h"

namespace core {
class Inventory;
}

namespace player {
class PlayerInventory;
}

namespace ui {

/// What the screens that show the player's bag share: grids of cells, the selection and its popup,
/// drag and drop, splitting, eating, and buying more cells.
class BagMenu : public AbstractMenuUI, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<BagMenu>& fields);

  /// The dragged stack of `cellTo` tops up that of `cellFrom`; if nothing of it fits, the two
  /// change places. An exchange that would break either slot's kind or cap changes nothing.
  static void SwapItem(engine::Ref<CellView> cellTo, engine::Ref<CellView> cellFrom);

  /// Selects the cell and shows the popup. No cell deselects.
  void OnClickCell(engine::Ref<CellView> cell);
  void OnDragCell(engine::Ref<CellView> cell);
  void OnDropCell(engine::Ref<CellView> target);
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { OnClickCell(nullptr); }

  /// Moves half of the stack into a free cell of the bag.
  void Split(engine::Ref<CellView> cell);
  void Use(engine::Ref<CellView> cell);

 protected:
  using Cells = std::vector<engine::Ref<CellView>>;

  /// Moves as many of `count` as fit, and gives whether any did.
  static bool MoveStack(core::Slot& from, int count, core::Inventory& to, bool combine);

  /// Binds the popup's `OnSplit` and `OnUse`, and the buy button.
  void OnCreate() override;

  /// Fills the popup for a cell that has been selected.
  virtual void DescribeCell(engine::Ref<CellView> cell) = 0;
  /// A drag has ended on `target`, and both icons are back in their places.
  virtual void Drop(engine::Ref<CellView> dragged, engine::Ref<CellView> target);

  /// Lets `cells`, which are copies of `original`, show the slots of `inventory`.
  void UpdateCells(const core::Inventory& inventory, Cells& cells, engine::Ref<CellView> original);
  /// Makes this menu the only listener of the cell.
  void Listen(CellView& cell);
  /// Shows the price of more cells, if `isOffered` and the bag can still grow.
  void UpdateBuyRow(bool isOffered);
  /// Into free cells. Tells the player when there is none, and redraws.
  void MoveToBag(core::Slot& from, int count);

  engine::Ref<engine::Button> close;
  engine::Ref<CellView> inventoryCellPrefab;
  engine::Ref<DescriptionItemView> descriptionItemView;
  engine::Ref<player::PlayerInventory> playerInventory;

 private:
  engine::Ref<engine::Picture> unlockImage;
  engine::Ref<engine::Label> unlockPrice;
  engine::Ref<engine::Button> unlockButton;  ///< Its parent is the whole buy row.

  engine::Ref<CellView> currentSelectCell;
  engine::Ref<CellView> currentDragCell;
};

}  // namespace ui
