#pragma once

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}  // namespace engine

namespace ui {

/// Asks the player to accept the privacy policy.
class PrivacyPolicyMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<PrivacyPolicyMenu>& fields);

 private:
  void OnCreate() override;

  engine::Ref<engine::Button> button;
};

}  // namespace ui
