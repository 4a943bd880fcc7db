#pragma once

#include "game/ui/kit/cells/cell_popup.h"

namespace ui {

/// Tells what the item in a cell is, and offers to hand it over.
class GiveItemView : public CellPopup {
 public:
  static void Describe(engine::Fields<GiveItemView>& fields);

  engine::Signal<> OnClose;
  CellView::Event OnGive;

  void Init(engine::Ref<CellView> cell);
  void UpdateView();

 private:
  void OnCreate() override;

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> desriptionText;
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> give;
};

}  // namespace ui
