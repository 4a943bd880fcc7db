#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class LineRenderer;
class Widget;
}  // namespace engine

namespace objects {
class MiniGardendedObject;
}

namespace player {
class Dron;
class PlayerController;
}  // namespace player

namespace ui {

class GardenFertilizerView;
class GardenWaterView;
class RecourceView;

/// The panel of one plot in the garden mode: its plants with their boosts, its water and
/// fertilizer, and a line from the drone down to the panel.
class GardenView : public engine::Component {
 public:
  static void Describe(engine::Fields<GardenView>& fields);

  /// `close` hides the panel; `deleted` follows the removal of the plot.
  void Show(engine::Ref<objects::MiniGardendedObject> plot,
            engine::Ref<player::PlayerController> playerController, engine::Ref<player::Dron> dron,
            std::function<void()> close, std::function<void()> deleted);
  void Hide();
  void UpdateView();

  engine::Ref<objects::MiniGardendedObject> Plot() const { return miniGardendedObject; }

 private:
  void OnCreate() override;
  void Update() override;
  void FixedStep() override;

  void UpdatePlants();
  void Boost();
  void Boost(std::size_t index);
  void Delete();
  void FindWater();
  /// Whether the player can pay, else the shop opens.
  bool Charge(int price);

  engine::Ref<engine::Label> nameText;
  engine::Ref<engine::LineRenderer> lineRenderer;
  // One of each for every place of a plant.
  std::vector<engine::Ref<RecourceView>> recipeViewCells;
  std::vector<engine::Ref<engine::Button>> boostRecipeButtons;
  std::vector<engine::Ref<engine::Label>> boostRecipeTexts;
  engine::Ref<engine::Node> timerGo;
  engine::Ref<engine::Label> timer;
  engine::Ref<GardenWaterView> waterView;
  engine::Ref<GardenFertilizerView> fertilizerView;
  engine::Ref<engine::Button> boost;
  engine::Ref<engine::Label> boostPriceText;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> deleteButton;

  engine::Ref<objects::MiniGardendedObject> miniGardendedObject;
  engine::Ref<player::PlayerController> playerController;
  engine::Ref<player::Dron> dron;
  std::function<void()> onClose;
  std::function<void()> onDelete;
};

}  // namespace ui
