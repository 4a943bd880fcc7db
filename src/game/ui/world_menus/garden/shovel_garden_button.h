#pragma once

#include "game/ui/world_menus/garden/garden_button.h"

namespace engine {
class Widget;
}

namespace objects {
class InteractiveGameObject;
}

namespace ui {

/// Digs new plots, and harvests those that it taps. A new plot waits, unsaved, under a small
/// panel that accepts or drops it.
class ShovelGardenButton : public AbstractGardenButton {
 public:
  static void Describe(engine::Fields<ShovelGardenButton>& fields);

  /// Plots lie on a lattice of two cells: this moves the centre of a cell to the centre of the
  /// first cell of its plot.
  static engine::Vector3 SnapToPlot(engine::Vector3 cellCenter);

  void Init(GardenMenu& gardenMenu, engine::Ref<player::PlayerController> player) override;
  void OnDragClickUpdate(GardenMenu& /*gardenMenu*/, engine::Vector3 /*position*/,
                         objects::LevelGrid& /*grid*/) override {}
  void OnPointerClickUpdate(GardenMenu& gardenMenu, engine::Vector3 position,
                            objects::LevelGrid& grid) override;
  /// A plot that has not been accepted goes with the garden mode.
  void OnLeave() override { Cancel(); }

  bool IsSpawn() const { return isSpawn; }

 private:
  void Update() override;

  void Dig(engine::Vector3 place);
  void OfferUpgrade(GardenMenu& gardenMenu);
  void Confirm();
  void Cancel();
  bool CanSetDown() const;

  engine::Ref<engine::Widget> buttonsView;  ///< Follows the new plot.
  engine::Ref<engine::Button> deleteButton;
  engine::Ref<engine::Button> spawnButton;

  bool isSpawn = false;  ///< A new plot waits to be accepted.
  engine::Ref<objects::InteractiveGameObject> currentSpawmObject;
  engine::Ref<GardenMenu> gardenMenu;
  int digRequest = 0;  ///< The number of the one plot that is still wanted when it arrives.
};

}  // namespace ui
