#pragma once

#include "game/ui/world_menus/building/cost_menu.h"

namespace objects {
class FoundationObject;
}

namespace ui {

/// Shows what a construction site needs, and hands it over once the player has all of it.
class FoundationMenu : public CostMenu {
 public:
  static void Describe(engine::Fields<FoundationMenu>& fields);

  void Init(engine::Ref<player::PlayerController> player,
            engine::Ref<objects::FoundationObject> site, engine::Vector3 cameraOffset,
            engine::Vector3 playerOffset);

 private:
  const core::Resurces& Cost() const override;
  std::string_view EnoughColour() const override { return "000000"; }
  bool MarksEnough() const override { return true; }
  void HandOver() override;
  const std::string& ObjectID() const override;
  void RaiseClose() override;

  engine::Ref<objects::FoundationObject> buildFoundation;
};

}  // namespace ui
