#pragma once

#include "engine/base/objects/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Picture;
class Slider;
}  // namespace engine

namespace objects {
class GardenSupplies;
class InteractiveGameObject;
}  // namespace objects

namespace player {
class PlayerInventory;
}

namespace ui {

class RecourceView;

/// Moves water between the player and a garden bed or a plot. Water in the containers at home does
/// not count.
class GardenWaterView : public engine::Component {
 public:
  static void Describe(engine::Fields<GardenWaterView>& fields);

  engine::Signal<> OnFindWater;  ///< The player has asked to be shown where to get some.

  void Init(engine::Ref<player::PlayerInventory> inventory,
            engine::Ref<objects::InteractiveGameObject> garden);
  /// With an offer to find some, if the player has none either.
  void SayNoWater();

 private:
  void OnCreate() override;
  void Update() override { UpdateWater(); }

  objects::GardenSupplies& Supplies() const;
  int CarriedWater() const;
  void UpdateWater();
  // These two give false when they have told the player why not.
  bool AddWater(int count);
  bool RemoveWater(int count);
  void ChangeWater(float value);

  engine::Ref<RecourceView> waterCellView;
  engine::Ref<engine::Button> addWaterButton;
  engine::Ref<engine::Button> removeWaterButton;
  engine::Ref<engine::Slider> sliderWater;
  engine::Ref<engine::Picture> waterBarFill;  ///< What is left of the unit in use.

  engine::Ref<player::PlayerInventory> playerInventory;
  engine::Ref<objects::InteractiveGameObject> garden;  ///< A bed or a plot.
  int currentCountWater = 0;                           ///< The garden's, as last shown.
  bool isDragRefused = false;                          ///< Until the slider is taken hold of again.
};

}  // namespace ui
