#pragma once

#include <vector>

#include "game/ui/world_menus/building/building_menu.h"

namespace engine {
class Button;
class FadeGroup;
class Label;
}  // namespace engine

namespace objects {
class GardenBed;
}

namespace ui {

class GardenFertilizerView;
class GardenWaterView;
class RecipeView;

/// Plants and tends a garden bed. One page lists the crops, and the other shows the chosen one. A
/// bed with plants keeps to their crop.
class GardenBedMenu : public BuildingMenu {
 public:
  static void Describe(engine::Fields<GardenBedMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player, engine::Ref<objects::GardenBed> bed,
            engine::Vector3 cameraOffset, engine::Vector3 playerOffset);
  void UpdateView() override;

 private:
  void OnCreate() override;
  void Update() override;

  /// The card of what the current quest lacks, set to as many plants as that takes.
  engine::Ref<RecipeView> CardForQuest() const;
  void OnClick(engine::Ref<RecipeView> card);
  void Cancal();
  void Add() { ChangeCount(1); }
  void Remove() { ChangeCount(-1); }
  void ChangeCount(int step);
  void UpdateButtons();

  void Grow();
  void Boost();
  void FindResurces();
  void FindWater();
  void RaiseClose() override;

  engine::Ref<engine::FadeGroup> recipesCanvasGroup;
  engine::Ref<RecipeView> recipeViewPrefab;
  engine::Ref<engine::FadeGroup> selectedCanvasGroup;
  engine::Ref<RecipeView> currentRecipeView;
  engine::Ref<engine::Button> findResurcesButton;
  engine::Ref<engine::Button> growButton;
  engine::Ref<engine::Button> cancelButton;
  std::vector<engine::Ref<engine::Button>> plusButton;  ///< Each of these has a `FadeGroup`.
  std::vector<engine::Ref<engine::Button>> minusButton;
  engine::Ref<GardenWaterView> waterView;
  engine::Ref<GardenFertilizerView> fertilizerView;
  engine::Ref<engine::Button> boost;
  engine::Ref<engine::Label> boostPriceText;

  std::vector<engine::Ref<RecipeView>> recipeViews;
  engine::Ref<objects::GardenBed> gardenBed;
};

}  // namespace ui
