#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/scene/component.h"

namespace ui {

/// The main menu's scenery, brought in below this node with the sign-in, or a second after the
/// menu when none comes. The menu and its wait sign show at once, and the scenery's models load
/// and its shaders compile while the save waits to be read.
class MenuBackdrop : public engine::Component {
 public:
  static void Describe(engine::Fields<MenuBackdrop>& fields);

 private:
  void OnCreate() override;
  void BringIn();
  engine::Routine BringInAnyway();

  engine::AssetReference scenery;
  bool isBroughtIn = false;
};

}  // namespace ui
