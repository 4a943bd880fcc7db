#pragma once

#include "engine/base/values/color.h"
#include "game/ui/world_menus/building/building_menu.h"
#include "game/ui/world_menus/fuel/fuel_cells.h"

namespace objects {
class InteractiveClearBuild;
}

namespace ui {

class SelectItemPanel;

/// Shows whether a cleaning building works, and lets the player fuel it.
class ClearBuildMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<ClearBuildMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player,
            engine::Ref<objects::InteractiveClearBuild> building, engine::Vector3 cameraOffset,
            engine::Vector3 playerOffset);
  void UpdateView() override;

 private:
  void OnCreate() override;
  void Update() override;
  void RaiseClose() override;

  void ShowState();
  engine::Routine IEUpdateIcon();

  void SelectFuel(engine::Ref<CellView> cell);
  void SelectFuel(const core::FastItem& stack);
  void FindFuel();

  FuelCells::Views fuelViews;  ///< One for each fuel slot.
  engine::Ref<SelectItemPanel> selectItemPanel;

  // Whether it works, and the looks for yes and for no.
  engine::Ref<engine::Picture> iconActive;
  engine::Ref<engine::Label> activeText;
  engine::Ref<engine::Sprite> activeBuildSprite;
  engine::Ref<engine::Sprite> disactiveBuildSprite;
  engine::Color activeBuildColor;
  engine::Color disactiveBuildColor;

  engine::Ref<objects::InteractiveClearBuild> clearBuild;
  FuelCells fuelCells;
};

}  // namespace ui
