#pragma once

#include "game/ui/world_menus/crafting/station_menu.h"
#include "game/ui/world_menus/fuel/fuel_cells.h"

namespace ui {

class SelectItemPanel;
class UpgradeButton;

/// The menu of a crafting station: starts a job, loads fuel, hands over the goods, and sells a
/// boost or an upgrade. It has no mode of its own, but follows the station in every frame.
class CraftMenu : public StationMenu {
 public:
  static void Describe(engine::Fields<CraftMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player, engine::Ref<objects::CraftObject> station,
            engine::Vector3 cameraOffset, engine::Vector3 playerOffset) override;
  void UpdateView() override;

 private:
  using Buttons = std::vector<engine::Ref<engine::Button>>;

  void OnCreate() override;
  void Update() override;
  void UpdateButtons() override;
  void RaiseClose() override;

  /// The card of the job that the station is on, if any.
  engine::Ref<RecipeView> RunningCard() const;
  void ShowProgress(RecipeView& card) const;
  /// Shows "take" and "boost" as far as they apply.
  void UpdateJobButtons() const;

  void UpdateFuel();
  bool IsOutOfFuel() const;
  void SelectFuel(engine::Ref<CellView> cell);
  void FindFuel();

  void Create();
  void StartCraft();
  void Take();
  void Boost();
  void Upgrade();
  void OnUpgrade(const std::vector<core::FastItem>& cost);
  void FindResurces();

  engine::Ref<engine::Button> findResurcesButton;
  engine::Ref<engine::Button> createButton;
  engine::Ref<engine::Button> takeButton;
  Buttons plusButton;
  Buttons minusButton;
  engine::Ref<UpgradeButton> upgradeButton;
  engine::Ref<engine::Node> fuelView;  ///< The panel of the fuel cells.
  engine::Ref<FuelView> fuelCellViewsPrefab;
  engine::Ref<SelectItemPanel> selectItemPanel;
  engine::Ref<engine::Button> boost;
  engine::Ref<engine::Label> boostText;

  FuelCells::Views fuelCells;
  FuelCells fuelHandling;
};

}  // namespace ui
