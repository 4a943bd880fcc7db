/*
 * Gives the pipe puzzle its exit button and routes the press through the station being worked, if
 * there is one.
 */
#include "game/ui/screens/puzzles/pipe_puzzle_menu.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/controls/button.h"
#include "game/core/event_bus.h"
#include "game/events/pipe_puzzle_handlers.h"
#include "game/puzzles/puzzle_object.h"
#include "game/ui/host/menu_handlers.h"

namespace ui {

ENGINE_REGISTER(PipePuzzleMenu);
// The station has taken the controls already, and gives them back as it lets the player go.
const bool kIsAdded = MenuCalls<&events::IPipePuzzleUIHandler::ShowPipePuzzle,
                                &events::IPipePuzzleUIHandler::ClosePipePuzzle, PipePuzzleMenu,
                                Controls::Untouched>::Add();

void PipePuzzleMenu::Describe(engine::Fields<PipePuzzleMenu>& fields) {
  fields.Required("exitButton", &PipePuzzleMenu::exitButton);
}

// The press reads `puzzle` only when it happens, so Init may run after this.
void PipePuzzleMenu::OnCreate() { exitButton->onClick.Add(this, &PipePuzzleMenu::Leave); }

void PipePuzzleMenu::Init(engine::Ref<puzzles::PuzzleObject> station) { puzzle = station; }

void PipePuzzleMenu::Leave() {
  // With a station, leaving is the station's job, since it also holds the controls. Without one,
  // the menu raises its own close event, so the button still works.
  if (puzzle) {
    puzzle->Exit();
  } else {
    core::EventBus::RaiseEvent(&events::IPipePuzzleUIHandler::ClosePipePuzzle);
  }
}

}  // namespace ui
