#pragma once

#include <vector>

#include "game/puzzles/puzzle_object.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace puzzles::virus {

class CamMenu;
class VirusPuzzleMenu;

/// A terminal to hack. Its main screen offers the hack, and once it is solved, perhaps a view
/// through the building's cameras. With the mini-game the hack is a game on the virus board;
/// without it, the hack simply succeeds after a moment.
class VirusPuzzleObject : public PuzzleObject {
 public:
  static void Describe(engine::Fields<VirusPuzzleObject>& fields);
  void Validate(engine::Problems& problems) const override;

  void OnInteractive(objects::Person person) override;
  void OnPersonSelect(objects::Person person, bool value) override;

  /// The virus has lost: the lost panel.
  void Lose();
  void ResetPuzzle() override;
  /// Solved, with the won panel; called when the player has gone, it resets instead.
  void Finish() override;
  void Exit() override;

  bool UseHackMiniGame() const { return useHackMiniGame; }

 protected:
  void OnCreate() override;
  engine::Routine IEStart() override;
  void OnUpdateInvenory(core::Slot& /*slot*/) override {}

 private:
  void OnHack();
  void OnCloseBoard();
  void OnDeadButton();
  void OnWinButton();
  void OnCamButton();
  void ShowMainMenu();
  void UpdateButtons();
  engine::Routine IEFinishWait(float time);

  engine::Ref<engine::Node> screen;  ///< The terminal's screens, shown while the player is there.
  engine::Ref<engine::Node> mainMenu;
  engine::Ref<VirusPuzzleMenu> virusPuzzleMenu;
  engine::Ref<engine::Node> emptyHackingMenuMenu;  ///< While a hack without the game runs.
  engine::Ref<engine::Node> deadMenu;
  engine::Ref<engine::Node> winMenu;
  engine::Ref<engine::Node> holograma;  ///< Shown while the player is at the terminal.
  engine::Ref<engine::Button> hack;
  engine::Ref<engine::Button> exit;
  engine::Ref<engine::Button> close;  ///< Leaves the board for the main screen.
  engine::Ref<engine::Button> deadButton;
  engine::Ref<engine::Button> winButton;
  bool useHackMiniGame = false;
  bool isShowCamHack = false;  ///< Solving it opens the camera view.
  std::vector<engine::Ref<engine::Camera>> cameras;
  engine::Ref<engine::Button> camButton;
  engine::Ref<CamMenu> camMenu;
};

}  // namespace puzzles::virus
