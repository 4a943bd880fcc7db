/*
 * Drives a terminal by switching the nodes of its menus on and off, with one handler per button. A
 * hack started by OnHack ends in Finish, reached either from the board's signal or from a timed
 * wait, and only the board can report a loss. The base's `isFinished` is the shared state: it
 * locks the hack button and unlocks the camera button, so UpdateButtons has to run after it
 * changes for the screen to agree with it.
 */
#include "game/puzzles/virus/virus_puzzle_object.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "game/puzzles/virus/cam_menu.h"
#include "game/puzzles/virus/virus_puzzle_menu.h"
#include "game/quests/tutorial/tutorial_manager.h"

namespace puzzles::virus {
namespace {

constexpr float kHackSeconds = 2;  ///< A hack without the mini-game.

// Does nothing for an unset reference, which is why optional parts can be passed without a test.
void SetShown(const engine::Ref<engine::Node>& node, bool value) {
  if (node) node->SetActive(value);
}

// For a component, the node it sits on is switched, so everything on that node goes with it.
template <class T>
void SetShown(const engine::Ref<T>& component, bool value) {
  if (component) component->GetNode().SetActive(value);
}

}  // namespace

ENGINE_REGISTER(VirusPuzzleObject);

void VirusPuzzleObject::Describe(engine::Fields<VirusPuzzleObject>& fields) {
  fields.Base<PuzzleObject>();
  fields.Required("screen", &VirusPuzzleObject::screen);
  fields.Required("mainMenu", &VirusPuzzleObject::mainMenu);
  fields.Optional("virusPuzzleMenu", &VirusPuzzleObject::virusPuzzleMenu);
  fields.Required("emptyHackingMenuMenu", &VirusPuzzleObject::emptyHackingMenuMenu);
  fields.Required("deadMenu", &VirusPuzzleObject::deadMenu);
  fields.Required("winMenu", &VirusPuzzleObject::winMenu);
  fields.Optional("holograma", &VirusPuzzleObject::holograma);
  fields.Required("hack", &VirusPuzzleObject::hack);
  fields.Required("exit", &VirusPuzzleObject::exit);
  fields.Optional("close", &VirusPuzzleObject::close);
  fields.Required("deadButton", &VirusPuzzleObject::deadButton);
  fields.Required("winButton", &VirusPuzzleObject::winButton);
  fields.Optional("useHackMiniGame", &VirusPuzzleObject::useHackMiniGame);
  fields.Optional("isShowCamHack", &VirusPuzzleObject::isShowCamHack);
  fields.Optional("cameras", &VirusPuzzleObject::cameras);
  fields.Optional("camButton", &VirusPuzzleObject::camButton);
  fields.Optional("camMenu", &VirusPuzzleObject::camMenu);
}

// Ties the optional fields to the flags that need them: either flag may be off with its parts left
// unset, but not on without them.
void VirusPuzzleObject::Validate(engine::Problems& problems) const {
  PuzzleObject::Validate(problems);
  if (useHackMiniGame && (!virusPuzzleMenu || !close)) {
    problems.push_back(
        "a terminal with the mini-game needs its board and the board's close button");
  }
  if (isShowCamHack && (cameras.empty() || !camButton || !camMenu)) {
    problems.push_back("a terminal that shows cameras needs them, its camera button and its view");
  }
}

// Required buttons are used untested here, while optional parts are tested first. The menus start
// hidden and stay so until OnInteractive shows them to a player.
void VirusPuzzleObject::OnCreate() {
  PuzzleObject::OnCreate();
  hack->onClick.Add(this, &VirusPuzzleObject::OnHack);
  deadButton->onClick.Add(this, &VirusPuzzleObject::OnDeadButton);
  winButton->onClick.Add(this, &VirusPuzzleObject::OnWinButton);
  if (close) close->onClick.Add(this, &VirusPuzzleObject::OnCloseBoard);
  exit->onClick.Add(this, &VirusPuzzleObject::Exit);

  SetShown(mainMenu, false);
  SetShown(virusPuzzleMenu, false);
  if (virusPuzzleMenu) {
    virusPuzzleMenu->OnLose.Add(this, &VirusPuzzleObject::Lose);
    virusPuzzleMenu->OnFinish.Add(this, [this] { Finish(); });
  }
  if (camMenu) {
    // The callback is the way back from the camera view, undoing the swap made by OnCamButton.
    camMenu->Init(cameras, engine::Guarded(this, [this] {
                    SetShown(mainMenu, true);
                    SetShown(camMenu, false);
                  }));
    SetShown(camMenu, false);
  }
  if (isShowCamHack && camButton) camButton->onClick.Add(this, &VirusPuzzleObject::OnCamButton);
  SetShown(camButton, false);
  SetShown(holograma, false);
  SetShown(screen, false);
}

engine::Routine VirusPuzzleObject::IEStart() {
  co_await PuzzleObject::IEStart();
  // Set after the base's start, so that the button follows the value `isFinished` has by then.
  SetShown(camButton, isShowCamHack && isFinished);
}

// The base handles whoever interacts, but the screens open for a player only.
void VirusPuzzleObject::OnInteractive(objects::Person person) {
  PuzzleObject::OnInteractive(person);
  if (!AsPlayer(person)) return;
  SetShown(screen, true);
  SetShown(mainMenu, true);
  SetShown(holograma, true);
  UpdateButtons();
}

void VirusPuzzleObject::OnPersonSelect(objects::Person person, bool value) {
  if (!AsPlayer(person)) return;
  if (value) {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::HideObjetClickIntercat(&GetNode());
  }
}

// Leaves `isFinished` alone, so after a loss the player can hack again from the main menu.
void VirusPuzzleObject::Lose() {
  SetShown(deadMenu, true);
  UpdateButtons();
  SetShown(virusPuzzleMenu, false);
}

void VirusPuzzleObject::ResetPuzzle() {
  Lose();
  isFinished = false;
  UpdateProperties();
}

void VirusPuzzleObject::Finish() {
  PuzzleObject::Finish();
  // Called after the player had gone, the base has reset the station rather than solved it.
  SetShown(winMenu, isFinished);
  // Both kinds of hack end here, so the board and the waiting panel are both hidden, whichever was
  // in use.
  UpdateButtons();
  SetShown(virusPuzzleMenu, false);
  SetShown(emptyHackingMenuMenu, false);
}

void VirusPuzzleObject::Exit() {
  PuzzleObject::Exit();
  SetShown(mainMenu, false);
  SetShown(virusPuzzleMenu, false);
  SetShown(holograma, false);
  SetShown(screen, false);
}

// The two buttons are opposites: before the hack is solved only the hack can be pressed, and
// afterwards the cameras are offered instead, if the terminal has that option.
void VirusPuzzleObject::UpdateButtons() {
  hack->SetInteractable(!isFinished);
  SetShown(camButton, isShowCamHack && isFinished);
}

// The buttons

void VirusPuzzleObject::OnHack() {
  SetShown(mainMenu, false);
  if (useHackMiniGame && virusPuzzleMenu) {
    SetShown(virusPuzzleMenu, true);
    // Every hack starts a new game, also after a loss or after the board was closed halfway.
    virusPuzzleMenu->Reset();
    return;
  }
  SetShown(emptyHackingMenuMenu, true);
  StartRoutine(IEFinishWait(kHackSeconds));
}

engine::Routine VirusPuzzleObject::IEFinishWait(float time) {
  co_await engine::Seconds(time);
  Finish();
}

// Closing the board counts as neither a win nor a loss.
void VirusPuzzleObject::OnCloseBoard() {
  ShowMainMenu();
  SetShown(virusPuzzleMenu, false);
}

void VirusPuzzleObject::OnDeadButton() {
  SetShown(deadMenu, false);
  SetShown(mainMenu, true);
}

// Unlike the lost panel's button, which returns to the main menu for another try, this one also
// leaves the terminal.
void VirusPuzzleObject::OnWinButton() {
  SetShown(winMenu, false);
  SetShown(mainMenu, true);
  Exit();
}

void VirusPuzzleObject::OnCamButton() {
  SetShown(camMenu, true);
  SetShown(mainMenu, false);
}

void VirusPuzzleObject::ShowMainMenu() {
  SetShown(mainMenu, true);
  UpdateButtons();
}

}  // namespace puzzles::virus
