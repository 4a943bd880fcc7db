#pragma once

#include <vector>

#include "game/core/items/fast_item.h"
#include "game/ui/world_menus/building/building_menu.h"

namespace objects {
class InteractiveGameObject;
class TimerCraftView;
}  // namespace objects

namespace ui {

class RecourceView;
class UpgradeButton;

/// What the screens of the factory's machine and storages share: the rows of what the machine
/// holds, a bubble, a button that hands it all to the player, and one that upgrades it for the
/// cost that the upgrade dialog showed.
class FactoryMachineMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<FactoryMachineMenu>& fields);

  void UpdateView() override;

  /// The take button: it moves everything to the player, and keeps what does not fit.
  void Take();
  /// Opens the upgrade dialog.
  void Upgrade();

 protected:
  void OnCreate() override;
  void Update() override;

  /// Shows the machine, and points the camera at it.
  void ShowMachine(engine::Ref<player::PlayerController> player,
                   objects::InteractiveGameObject& shown, engine::Vector3 cameraOffset,
                   engine::Vector3 playerOffset);
  /// Fills the rows from the machine's slots.
  virtual void ShowRows() = 0;
  /// The bubble as the machine is now, once a frame; true when the rows have to be redrawn.
  virtual bool FeedBubble() = 0;
  /// The bubble when the screen is drawn anew.
  virtual void ShowBubble() = 0;

  /// Puts the stack's icon and count on the row.
  void ShowRow(std::size_t row, const core::FastItem& stack);
  void ClearRow(std::size_t row);
  void ClearRowsFrom(std::size_t row);
  std::size_t CountRows() const { return recourceViews.size(); }

  engine::Ref<objects::InteractiveGameObject> machine;
  engine::Ref<objects::TimerCraftView> timerCraftView;

 private:
  void OnUpgrade(const std::vector<core::FastItem>& cost);

  std::vector<engine::Ref<RecourceView>> recourceViews;
  engine::Ref<UpgradeButton> upgrade;
  engine::Ref<engine::Button> take;
};

}  // namespace ui
