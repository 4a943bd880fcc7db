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

/// What holds a plot's plants back, as its one sign above it shows.
enum class GardenHoldback {
  None,
  NoWater,
  WaterPollution,
  GroundPollution,
  AirPollution,
};

/// A plot of two by two cells in a garden zone, worked from the garden zone's menu only: the player
/// never selects it. Each planting sets one plant; its plants grow, save and come back as a bed's.
/// Its own water and fertilizer burn by the device's clock, and it sends no reminders.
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
  /// Crystals; never below 0.
  int GetPriceBoost() const;
  /// The longest time left among the growing plants, in seconds; 0 when none grows.
  float GetMaxTimeGrow() const;

  // Whether the zone is clean enough for every plant. A plant outside all zones always is.
  bool CheckPollutionWater() const;
  bool CheckPollutionGround() const;
  bool CheckPollutionAir() const;
  /// The first of: no water, then water, ground and air too polluted; while nothing grows, none.
  GardenHoldback Holdback() const;

  /// The cell that a point lies in, counted in whole cells from the plot's corner; null outside.
  GridObject* CellAt(engine::Vector3 position) const;

  bool IsCanInteract() const override { return false; }
  /// Harvests every ripe plant for the player.
  void OnInteractive(Person person) override;
  void RemoveGrow(engine::Ref<GrowGardenObject> grow) override;
  /// Forgets the object if it is one of its plants.
  void OnRemoveGrow(engine::Ref<InteractiveObject> interactiveObject);

  using InteractiveGameObject::Spawn;
  /// Registers a newly dug plot. The garden menu puts its footprint on the level's grid.
  void Spawn(std::string newGlobalID) override;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;
  /// Deletes the records of its plants too.
  void Remove() override;

 private:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void Update() override;
  void OnUpdateInvenory(core::Slot& slot) override;
  /// A new plot is dug where the player sets it down, not where it was first shown.
  void OnFinishMovement() override;

  /// Two by two cells around where it stands, at the height of its soil. Moving it later does not
  /// move them.
  void CreateGrid();
  /// Takes in the restored plants, and uses up what they have needed while the game was closed.
  engine::Routine IEFindGrows();
  /// Keeps the list in step with its plants as they go.
  void Follow(GrowGardenObject& plant);
  void Tick();
  void UpdateSigns() const;

  engine::Ref<engine::Node> earth;      ///< The soil's surface, where plants stand; else its feet.
  engine::Ref<engine::Node> waterView;  ///< Shown while growing plants have no water,
  engine::Ref<engine::Node> ecoWaterView;   ///< or else the water is too polluted for one,
  engine::Ref<engine::Node> ecoGroundView;  ///< or else the ground,
  engine::Ref<engine::Node> ecoAirView;     ///< or else the air.
  // For clods, drops, sparks and sounds.
  engine::Signal<> onPlant;
  engine::Signal<> onBoost;

  std::unique_ptr<GardenSupplies> supplies;
  std::unique_ptr<Grid> grid;
  std::vector<engine::Ref<GrowGardenObject>> currentGrows;
  engine::Ref<core::RecipeData> currentRecipe;
  float updateTime = 0;  ///< Seconds since the last tick.
};

}  // namespace objects
