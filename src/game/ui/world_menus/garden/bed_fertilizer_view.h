#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/items/fast_item.h"

namespace objects {
class GardenBed;
}

namespace player {
class PlayerController;
}

namespace ui {

class CellView;
class FuelView;
class SelectItemPanel;

/// The fertilizer cells of the bed's menu. A tap hands a cell's stack back to the player, who then
/// picks what goes in.
class BedFertilizerView : public engine::Component {
 public:
  static void Describe(engine::Fields<BedFertilizerView>& fields);

  void Init(engine::Ref<player::PlayerController> player, engine::Ref<objects::GardenBed> bed);

 private:
  void Update() override;

  void SelectFertilizer(engine::Ref<CellView> cell);
  void PutFertilizer(const core::FastItem& stack);

  engine::Ref<FuelView> fertilizerCellViewsPrefab;
  engine::Ref<SelectItemPanel> selectItemPanel;

  std::vector<engine::Ref<FuelView>> fertilizerCells;
  engine::Ref<CellView> selectedFertilizer;  ///< From its tap until the pick.
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<objects::GardenBed> gardenBed;
};

}  // namespace ui
