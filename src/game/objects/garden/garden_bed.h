#pragma once

#include <memory>
#include <vector>

#include "game/core/catalogue/resurces.h"
#include "game/objects/garden/garden_supplies.h"
#include "game/objects/garden/plant_bed.h"
#include "game/objects/grid/grid.h"

namespace engine {
class MeshRenderer;
}

namespace objects {

/// A bed of plots, each one unit square, which grows one crop at a time. Its plants are its child
/// nodes, but have records of their own: after a load, it finds them by where they stand.
class GardenBed : public InteractiveGameObject, public IPlantBed {
 public:
  static void Describe(engine::Fields<GardenBed>& fields);

  /// The free plots.
  int MaxCount() const { return grid ? grid->GetCountFreeObject() : 0; }
  bool IsEmpty() const { return !grid || grid->IsEmpty(); }
  /// Whether any plant is not ripe yet.
  bool IsGrowing() const { return CountGrowing() > 0; }
  engine::Ref<core::RecipeData> CurrentRecipeData() const override { return currentRecipe; }

  /// Takes the seeds and the energy, and plants. The caller has made sure of seeds and free plots.
  void StartGrow(player::PlayerController& playerController,
                 engine::Ref<core::RecipeData> recipeData, int count);
  void RemoveGrow(engine::Ref<GrowGardenObject> grow) override { std::erase(currentGrows, grow); }

  /// Ripens every plant. The caller has charged `BoostPrice` crystals.
  void Boost();
  int GetPriceBoost() const;
  int BoostPrice() const { return GetPriceBoost(); }

  const GardenSupplies& Supplies() const override { return *supplies; }
  GardenSupplies& Supplies() { return *supplies; }
  /// Gives how much of the stack it has taken.
  int Pour(const core::FastItem& water);
  void AddWaterSlot();
  void AddFertilizerSlot();
  /// What a scene's bed holds as fertilizer before the player first comes: `minCount` of each.
  std::vector<core::FastItem> StartFertilizer() const;

  engine::Vector3 PointMove() const override { return pointMove->Position(); }
  void SetInteract(bool value) { canInteract = value; }
  void OnInteractive(Person person) override;

  using InteractiveGameObject::Spawn;
  void Spawn(const core::LocationObject& record) override;
  core::LocationObject GetLocationObject() const override;
  /// Deletes the records of its plants too.
  void Remove() override;

 private:
  using Plants = std::vector<engine::Ref<GrowGardenObject>>;

  void OnCreate() override;
  engine::Routine IEStart() override;
  void Update() override;
  void OnUpdateInvenory(core::Slot& slot) override;
  void OnFinishMovement() override;

  /// Lays the plots out along the world's axes, where the bed is now, and puts each plant that
  /// stands in one into it.
  void CreateGrid();
  /// Takes in the restored plants, and uses up what they have needed meanwhile.
  engine::Routine IEFindGrows();
  /// All that stand on it, even of a crop that it does not know.
  Plants LivingPlants() const;

  int CountGrowing() const;
  void Tick();
  /// Shows why plants stand still, if any do.
  void UpdateSigns() const;
  /// Sets the reminder for when the water runs out, or cancels it while nothing grows.
  void RemindOfWater();

  engine::Ref<engine::Node> earth;                ///< The middle of the soil's surface.
  engine::Ref<engine::MeshRenderer> earthRender;  ///< Its texture shows one plot.
  engine::Ref<engine::Node> pointMove;
  engine::Vector2Int size{1, 1};        ///< Plots along its own X and Z.
  engine::Ref<engine::Node> waterView;  ///< Shown while growing plants have no water.
  engine::Ref<engine::Node> ecoView;    ///< Shown while only pollution holds some back.
  // For drops, sparks and sounds.
  engine::Signal<> onPlant;
  engine::Signal<> onPour;
  engine::Signal<> onBoost;

  std::vector<core::Resurce> startFertilizer;

  std::unique_ptr<GardenSupplies> supplies;
  std::unique_ptr<Grid> grid;
  Plants currentGrows;
  engine::Ref<core::RecipeData> currentRecipe;
  float updateTime = 0;   ///< Seconds since the last tick.
  int remindedCount = 0;  ///< The growing plants that the reminder was set for.
};

}  // namespace objects
