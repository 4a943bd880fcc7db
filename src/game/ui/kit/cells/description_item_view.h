#pragma once

#include "game/ui/kit/cells/cell_popup.h"

namespace ui {

/// Tells what the item in a cell is, and offers what can be done with it on this screen.
class DescriptionItemView : public CellPopup {
 public:
  /// The screen that the cell is on.
  enum class Type { Player, Storage };

  static void Describe(engine::Fields<DescriptionItemView>& fields);

  CellView::Event OnSplit;
  CellView::Event OnEquip;
  CellView::Event OnTakeOff;
  CellView::Event OnTake;
  CellView::Event OnAdd;
  CellView::Event OnUse;

  void Init(engine::Ref<CellView> cell, Type type);
  /// `isPlayerInventory` tells the bag's cells from the container's.
  void Init(engine::Ref<CellView> cell, Type type, bool isPlayerInventory);
  void UpdateView();

  /// Drops the cell's stack into the world.
  void Delete();

 private:
  void OnCreate() override;

  void UpdateButtons(const core::Item& item);
  void UpdateEffects(engine::Ref<core::Item> item);

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::Label> desriptionText;
  engine::Ref<engine::Node> debaffView;  ///< Shown with the energy line.
  engine::Ref<engine::Node> energyView;
  engine::Ref<engine::Label> energyText;
  engine::Ref<engine::Node> maxEnergyView;
  engine::Ref<engine::Label> maxEnergyText;
  engine::Ref<engine::Node> buttonsView;  ///< Holds every button but `deleteButton`.
  engine::Ref<engine::Button> deleteButton;
  engine::Ref<engine::Button> split;
  engine::Ref<engine::Button> equip;
  engine::Ref<engine::Button> takeOff;
  engine::Ref<engine::Button> take;
  engine::Ref<engine::Button> add;
  engine::Ref<engine::Button> use;

  Type type = Type::Player;
  bool isPlayerInventory = false;
};

}  // namespace ui
