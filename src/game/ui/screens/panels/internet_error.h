#pragma once

#include "game/ui/kit/abstract_menu_ui.h"

namespace ui {

/// Covers the screen and holds the player still while the game server cannot be reached.
class InternetError : public AbstractMenuUI {
 public:
  void Open() override;
  void Close() override;
};

}  // namespace ui
