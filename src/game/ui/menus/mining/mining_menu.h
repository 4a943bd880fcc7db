#pragma once

#include <vector>

#include "engine/base/values/color.h"
#include "game/core/items/fast_item.h"
#include "game/ui/world_menus/building/building_menu.h"

namespace objects {
class MiningObject;
struct MiningCondition;
}  // namespace objects

namespace ui {

class CellView;
class FuelView;
class UpgradeButton;

/// The screen of a mine: how clean its zone is, what it has brought up, and ways to enlarge it.
/// It is redrawn after each action, and not in between.
class MiningMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<MiningMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player, engine::Ref<objects::MiningObject> mine,
            engine::Vector3 cameraOffset, engine::Vector3 playerOffset);
  void UpdateView() override;

 private:
  void OnCreate() override;
  void RaiseClose() override;

  void ShowCells();
  void ShowPlaceholders();
  void ShowGauge(const objects::MiningCondition& condition, engine::Picture& fill,
                 engine::Label& text, engine::Node& warning) const;

  void OnClickCell(engine::Ref<CellView> cell);
  void OnTakeAll();
  void OnAddCellView();
  void Upgrade();
  void OnUpgrade(const std::vector<core::FastItem>& cost);

  engine::Ref<FuelView> cellViewPrefab;
  engine::Ref<engine::Button> addCellView;  ///< Buys a slot. It lies among the cells.
  engine::Ref<engine::Label> priceAddText;
  engine::Ref<engine::Button> takeAll;
  engine::Ref<UpgradeButton> upgradeButton;

  // The gauges. An animator is a warning that moves for as long as it is shown.
  engine::Ref<engine::Node> groundAnimator, waterAnimator, airAnimator;
  engine::Ref<engine::Picture> groundFill, waterFill, airFill;
  engine::Ref<engine::Label> groundText, waterText, airText;
  engine::Color pollutionTrue;  ///< Of a percentage that is high enough.
  engine::Color pollutionFalse;

  std::vector<engine::Ref<FuelView>> cellViews;
  engine::Ref<objects::MiningObject> miningObject;
};

}  // namespace ui
