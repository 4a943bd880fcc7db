#pragma once

#include "game/ui/kit/abstract_menu_ui.h"

namespace ui {

/// The wait sign that covers the screen.
class Loadbar : public AbstractMenuUI {};

/// The small wait sign, which lets play go on.
class MiniLoadbar : public AbstractMenuUI {};

}  // namespace ui
