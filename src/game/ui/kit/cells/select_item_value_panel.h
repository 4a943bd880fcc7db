#pragma once

#include "game/ui/kit/cells/cell_popup.h"

namespace engine {
class Slider;
}

namespace ui {

/// Asks how many of a cell's stack to use.
class SelectItemValuePanel : public CellPopup {
 public:
  static void Describe(engine::Fields<SelectItemValuePanel>& fields);

  engine::Signal<> OnClose;
  engine::Signal<engine::Ref<CellView>, int> OnAdd;  ///< The count may be 0.

  /// The slider keeps its value, as far as the new range allows.
  void Init(engine::Ref<CellView> cell, int maxCount);
  void UpdateView();

 private:
  void OnCreate() override;

  int Count() const;
  void ShowCount();

  engine::Ref<engine::Label> titleText;
  engine::Ref<engine::Picture> itemIcon;
  engine::Ref<engine::Label> countText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> addButton;
  engine::Ref<engine::Button> plusButton;
  engine::Ref<engine::Button> minusButton;
  engine::Ref<engine::Button> close;

  int maxCount = 0;
};

}  // namespace ui
