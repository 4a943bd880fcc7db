#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/items/fast_item.h"

namespace objects {
class InteractiveGameObject;
}

namespace player {
class PlayerController;
}

namespace ui {

class CellView;
class FuelView;
class SelectItemPanel;

/// The fertilizer cells of a garden bed or a plot. A tap hands a cell's stack back to the player,
/// who then picks what goes in.
class GardenFertilizerView : public engine::Component {
 public:
  static void Describe(engine::Fields<GardenFertilizerView>& fields);

  void Init(engine::Ref<player::PlayerController> player,
            engine::Ref<objects::InteractiveGameObject> garden);

 private:
  void Update() override;

  void SelectFertilizer(engine::Ref<CellView> cell);
  void PutFertilizer(const core::FastItem& stack);

  engine::Ref<FuelView> fertilizerCellViewsPrefab;
  engine::Ref<SelectItemPanel> selectItemPanel;

  std::vector<engine::Ref<FuelView>> fertilizerCells;
  engine::Ref<CellView> selectedFertilizer;  ///< From its tap until the pick.
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<objects::InteractiveGameObject> garden;  ///< A bed or a plot.
};

}  // namespace ui
