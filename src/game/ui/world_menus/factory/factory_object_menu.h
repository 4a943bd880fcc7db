#pragma once

#include "game/ui/world_menus/building/cost_menu.h"

namespace objects {
class InteractiveFactoryObject;
}

namespace ui {

/// Shows what using a one-shot object of the factory takes, and uses it once the player holds all
/// of it.
class FactoryObjectMenu : public CostMenu {
 public:
  static void Describe(engine::Fields<FactoryObjectMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player,
            engine::Ref<objects::InteractiveFactoryObject> object, engine::Vector3 cameraOffset,
            engine::Vector3 playerOffset);

 private:
  const core::Resurces& Cost() const override;
  // Its rows stand on the dark plate of the machine.
  std::string_view EnoughColour() const override { return "FFFFFF"; }
  bool MarksEnough() const override { return false; }
  void HandOver() override;
  const std::string& ObjectID() const override;
  void RaiseClose() override;

  engine::Ref<objects::InteractiveFactoryObject> factoryObject;
};

}  // namespace ui
