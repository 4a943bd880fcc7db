#pragma once

#include "game/ui/world_menus/factory/factory_machine_menu.h"

namespace objects {
class FactoryProductionObject;
}

namespace ui {

/// The screen of the factory's production machine: the goods it has made, packed from the first
/// row, and a bubble that counts down the running cycle.
class FactoryProductionMenu : public FactoryMachineMenu {
 public:
  static void Describe(engine::Fields<FactoryProductionMenu>& fields);

  void Init(engine::Ref<player::PlayerController> playerController,
            engine::Ref<objects::FactoryProductionObject> production, engine::Vector3 cameraOffset,
            engine::Vector3 cameraPlayerOffset);

 private:
  void RaiseClose() override;
  void ShowRows() override;
  bool FeedBubble() override;
  void ShowBubble() override;

  engine::Ref<objects::FactoryProductionObject> factoryProduction;
  int shownCount = 0;  ///< The goods that the rows show.
};

}  // namespace ui
