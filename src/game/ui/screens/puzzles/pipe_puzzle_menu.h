#pragma once

#include "game/ui/kit/abstract_menu_ui.h"

namespace engine {
class Button;
}

namespace puzzles {
class PuzzleObject;
}

namespace ui {

/// What stands over a pipe board while the player works it: a word on what to do, and the way out,
/// which leaves the board as it is.
class PipePuzzleMenu : public AbstractMenuUI {
 public:
  static void Describe(engine::Fields<PipePuzzleMenu>& fields);

  void Init(engine::Ref<puzzles::PuzzleObject> station);

 private:
  void OnCreate() override;
  void Leave();

  engine::Ref<engine::Button> exitButton;
  engine::Ref<puzzles::PuzzleObject> puzzle;
};

}  // namespace ui
