#pragma once

#include <vector>

#include "engine/base/values/math.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

namespace characters {
class NPC;
}

namespace player {
class PlayerController;
}

namespace ui {

class CellView;
class GiveItemView;

/// Lets the player give one thing from the bag to a character. The gift changes the relation by
/// what the character thinks of it, starts the character's conversation about it, and closes the
/// menu; the character menu that opened it stays hidden underneath until then.
class GiftMenu : public AbstractMenuUI, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<GiftMenu>& fields);

  /// How many cells a row shows: 4, or 8 for more than 8 things.
  static int Columns(int count);
  /// How many rows the window shows before the grid scrolls: 1 and up to 4 more.
  static int Rows(int count);

  void Init(engine::Ref<characters::NPC> npc, engine::Ref<player::PlayerController> player);
  /// Lists every occupied slot of the bag, and sizes the grid to them.
  void UpdateView() override;

  /// Selects the cell and describes it; no cell hides the description.
  void OnClickCell(engine::Ref<CellView> cell);
  void CloseGiveItemView() { OnClickCell(nullptr); }
  /// Gives one of what the cell holds.
  void OnGiveCell(engine::Ref<CellView> cell);
  void OnPointerClick(const engine::PointerEvent& /*event*/) override {}

  const std::vector<engine::Ref<CellView>>& Cells() const { return recourceViews; }

 private:
  void OnCreate() override;

  engine::Ref<CellView> recourceViewPrefab;
  engine::Ref<GiveItemView> giveItemView;
  engine::Ref<engine::Button> close;
  /// The grid that scrolls; its size follows the number of cells, and the window fits it.
  engine::Ref<engine::Widget> inventoryView;
  engine::Vector2 cellPitch{128, 128};  ///< From one cell to the next, gaps included.
  engine::Vector2 padding{20, 20};      ///< Around the cells of the grid.

  std::vector<engine::Ref<CellView>> recourceViews;
  engine::Ref<characters::NPC> npc;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<CellView> currentCell;
};

}  // namespace ui
