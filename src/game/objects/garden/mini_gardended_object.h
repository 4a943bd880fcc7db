#pragma once

#include <memory>
#include <vector>

#include "game/objects/garden/garden_supplies.h"
#include "game/objects/garden/plant_bed.h"
#include "game/objects/grid/grid.h"

namespace player {
class PlayerController;
}

namespace objects {

/// A plot of two by two cells in a garden zone, worked from the garden zone's menu only: the player
/// never selects it. Each planting sets one plant; its plants grow, save and come back as a bed's.
class MiniGardendedObject : public InteractiveGameObject, public IPlantBed {
 public:
  static void Describe(engine::Fields<MiniGardendedObject>& fields);

  /// The free cells.
  int MaxCount() const;
  bool IsEmpty() const;
  /// Whether any plant is not ripe yet.
  bool IsGrowing() const { return CountGrowing() > 0; }
  int CountGrowing() const;
  const std::vector<engine::Ref<GrowGardenObject>>& CurrentGrows() const { return currentGrows; }
  engine::Ref<core::RecipeData> CurrentRecipeData() const override { return currentRecipe; }

  const GardenSupplies& Supplies() const override { return *supplies; }
  GardenSupplies& Supplies() { return *supplies; }
  core::Inventory& WaterInventory() { return supplies->WaterInventory(); }
  core::Inventory& FertilizerInentory() { return supplies->FertilizerInentory(); }
  float WaterCount() const { return supplies->WaterCount(); }
  float FertilizerCount() const { return supplies->FertilizerCount(); }
  float GetFertilizerMultiplierGrow() const { return supplies->GetFertilizerMultiplierGrow(); }

  /// Takes one planting's seeds and energy, and sets one plant in the first free cell. The caller
  /// has made sure that a cell is free.
  void StartGrow(player::PlayerController& playerController,
                 engine::Ref<core::RecipeData> recipeData);
  /// Ripens every plant, and saves. The caller has charged `GetPriceBoost` crystals.
  void Boost();
  int GetPriceBoost() const;
  /// The longest time left among the growing plants, in seconds; 0 when none grows.
  float GetMaxTimeGrow() const;

  // Whether the zone is clean enough for every plant.
  bool CheckPollutionWater() const;
  bool CheckPollutionGround() const;
  bool CheckPollutionAir() const;

  bool IsCanInteract() const override { return false; }
  void RemoveGrow(engine::Ref<GrowGardenObject> grow) override;

 private:
  std::unique_ptr<GardenSupplies> supplies;
  std::unique_ptr<Grid> grid;
  std::vector<engine::Ref<GrowGardenObject>> currentGrows;
  engine::Ref<core::RecipeData> currentRecipe;
};

}  // namespace objects
