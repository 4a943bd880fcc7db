#pragma once

#include <string_view>
#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}  // namespace engine

namespace ui {

/// Sends the player to the store for a newer version. It never closes.
class NewVersionMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<NewVersionMenu>& fields);

  void Init(std::string_view url);

 private:
  engine::Ref<engine::Button> button;
};

}  // namespace ui
