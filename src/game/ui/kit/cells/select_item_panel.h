#pragma once

#include <functional>
#include <vector>

#include "game/ui/kit/cells/cell_view.h"

namespace engine {
class Button;
class LayoutSize;
class Widget;
}  // namespace engine

namespace player {
class PlayerController;
}

namespace ui {

class SelectItemValuePanel;

/// Lets the player pick so many of a fuel or a fertilizer from the bag. It takes nothing out of the
/// bag: that is for the screen that has asked.
class SelectItemPanel : public engine::Component, public engine::ClickHandler {
 public:
  using Pick = std::function<void(core::FastItem)>;
  using Find = std::function<void()>;

  static void Describe(engine::Fields<SelectItemPanel>& fields);

  /// Opens it. `callback` gets a stack of 0 to `maxCount`, and then the picker closes. `findRes`,
  /// which may be empty, is what the player can ask for when the bag holds nothing that fits.
  void UpdateViewFuel(engine::Ref<player::PlayerController> playerController, int maxCount,
                      Pick callback, Find findRes);
  void UpdateViewFertilizer(engine::Ref<player::PlayerController> playerController, int maxCount,
                            Pick callback, Find findRes);

  /// Deselects the cell, and hides the question of how many.
  void CloseItemView() { OnClickCell(nullptr); }

 private:
  struct Request {
    int maxCount = 0;
    Pick callback;
    Find findRes;
  };

  void OnCreate() override;
  void Update() override;
  /// Keeps the click from what lies behind.
  void OnPointerClick(const engine::PointerEvent& /*event*/) override {}

  void Offer(const player::PlayerController& playerController, bool (core::Item::*fits)() const);
  void Resize();
  void OnClickCell(engine::Ref<CellView> cell);
  void Add(engine::Ref<CellView> cell, int count);

  engine::Ref<engine::Label> titleText;
  engine::Ref<CellView> recourceViewTemplate;
  engine::Ref<SelectItemValuePanel> selectItemValue;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Widget> rect;            ///< The window, authored for one row of four cells.
  engine::Ref<engine::Widget> inventoryView;   ///< The room for the grid,
  engine::Ref<engine::LayoutSize> gridLayout;  ///< which fills it.
  engine::Ref<engine::Button> findFuelResurcesButton;
  engine::Ref<engine::Node> emptyView;  ///< Shown while nothing fits.

  Request request;
  std::vector<engine::Ref<CellView>> recourceViews;
  engine::Ref<CellView> currentCell;
  engine::Vector2 startSizeRect;
};

}  // namespace ui
