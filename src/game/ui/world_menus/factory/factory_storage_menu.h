#pragma once

#include "game/ui/world_menus/factory/factory_machine_menu.h"

namespace engine {
class Label;
}

namespace objects {
class FactoryStorageObject;
}

namespace ui {

/// The screen of a waste storage of the factory: its slots row by row, and a bubble that fills
/// towards its capacity.
class FactoryStorageMenu : public FactoryMachineMenu {
 public:
  static void Describe(engine::Fields<FactoryStorageMenu>& fields);

  void Init(engine::Ref<player::PlayerController> playerController,
            engine::Ref<objects::FactoryStorageObject> storage, engine::Vector3 cameraOffset,
            engine::Vector3 cameraPlayerOffset);

 private:
  void RaiseClose() override;
  void ShowRows() override;
  bool FeedBubble() override;
  void ShowBubble() override;

  engine::Ref<objects::FactoryStorageObject> factoryProduction;
  engine::Ref<engine::Label> fillText;  ///< "held/capacity", beside the bubble.
  int shownCount = 0;                   ///< The waste that the rows show.
};

}  // namespace ui
