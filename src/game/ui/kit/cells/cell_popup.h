#pragma once

#include "game/ui/kit/cells/cell_view.h"

namespace engine {
class Button;
}

namespace ui {

/// A small window that opens below a cell, or above it where there is no room. Its node has a
/// `FadeGroup` and stays active; its pivot is its middle.
class CellPopup : public engine::Component, public engine::ClickHandler {
 public:
  static void Describe(engine::Fields<CellPopup>& fields);

  /// It appears in the next frame.
  void Show();
  void Hide();

 protected:
  void OnCreate() override { Hide(); }

  /// The item in the cell. When there is none, it hides the popup.
  engine::Ref<core::Item> ItemOrHide();
  /// Lets the button, if there is one, report the cell through `event`, one of this popup's own.
  void Report(engine::Ref<engine::Button> button, CellView::Event& event);

  engine::Ref<CellView> cellUI;

 private:
  /// Keeps the click from what lies behind.
  void OnPointerClick(const engine::PointerEvent& /*event*/) override {}
  engine::Routine Place();

  engine::Vector2 offset{10, 10};  ///< The gap to the screen's sides, and that to the cell.
};

}  // namespace ui
