/*
 * Runs a hacking terminal in a loaded scene, without the puzzle board, from first use to the
 * camera view. The fixture enters the scene, then drives the terminal by calling its buttons'
 * handlers and reads the result from which nodes are active and from the saved record. One test
 * follows a hack to its success and on through the cameras; the other takes the player out in
 * mid-hack and checks that the station is reset instead of solved.
 */
#include "game/puzzles/virus/virus_puzzle_object.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text/label.h"
#include "game/core/save/location_object.h"
#include "game/puzzles/virus/cam_menu.h"
#include "tests/game/world/level_test.h"

namespace puzzles::virus {
namespace {

using engine::Ref;

// A terminal without the board, whose hack succeeds by itself, and which then shows three cameras.
constexpr std::string_view kTerminal = R"({"name": "Terminal", "position": [4, 0, 0],
    "components": [{"$type": "VirusPuzzleObject", "objectKey": "STATIC_SCENE",
      "globalID": "STATIC_SCENE_21", "actionSprite": "icons/actions/talk",
      "cameraPoint": {"$ref": "Camera"}, "playerMovePoint": {"$ref": "Spot"},
      "screen": {"$ref": "Screen"}, "mainMenu": {"$ref": "Main"},
      "emptyHackingMenuMenu": {"$ref": "Hacking"}, "deadMenu": {"$ref": "Lost"},
      "winMenu": {"$ref": "Won"}, "holograma": {"$ref": "Hologram"},
      "hack": {"$ref": "Hack"}, "exit": {"$ref": "Leave"}, "deadButton": {"$ref": "Again"},
      "winButton": {"$ref": "Done"}, "isShowCamHack": true, "camButton": {"$ref": "Cams"},
      "camMenu": {"$ref": "View"},
      "cameras": [{"$ref": "Cam1"}, {"$ref": "Cam2"}, {"$ref": "Cam3"}]},
      {"$type": "BoxCollider", "isTrigger": true}],
    "children": [{"name": "Camera", "position": [0, 1.5, 1.2]}, {"name": "Spot", "position": [0, 0, 1.2]},
      {"name": "Hologram"},
      {"name": "Cam1", "active": false, "components": [{"$type": "Camera"}]},
      {"name": "Cam2", "active": false, "components": [{"$type": "Camera"}]},
      {"name": "Cam3", "active": false, "components": [{"$type": "Camera"}]},
      {"name": "Screen", "children": [
        {"name": "Main", "children": [{"name": "Hack", "components": [{"$type": "Button"}]},
          {"name": "Leave", "components": [{"$type": "Button"}]},
          {"name": "Cams", "components": [{"$type": "Button"}]}]},
        {"name": "Hacking"},
        {"name": "Lost", "children": [{"name": "Again", "components": [{"$type": "Button"}]}]},
        {"name": "Won", "children": [{"name": "Done", "components": [{"$type": "Button"}]}]},
        {"name": "View", "components": [{"$type": "CamMenu", "arrowLeft": {"$ref": "Left"},
            "arrowRight": {"$ref": "Right"}, "close": {"$ref": "Shut"}, "currentText": {"$ref": "Number"}}],
          "children": [{"name": "Left", "components": [{"$type": "Button"}]},
            {"name": "Right", "components": [{"$type": "Button"}]},
            {"name": "Shut", "components": [{"$type": "Button"}]},
            {"name": "Number", "components": [{"$type": "Widget"}, {"$type": "Label"}]}]}]}]})";

class VirusPuzzleObjectTest : public tests::LevelTest {
 protected:
  void EnterWithTerminal() {
    Enter(kTerminal);
    terminal = objects::InteractiveObject::AllOf<VirusPuzzleObject>().at(0);
    player = player::PlayerManager::GetPlayerController();
  }
  // The found node is used unchecked, here and in the helpers below, so a path must exist in the
  // terminal's JSON.
  bool Shown(std::string_view path) const { return world.Root().Find(path)->IsActive(); }
  // Calls the handler directly, without a pointer event, so it would run even on a disabled
  // button. Tests that care whether a button can be pressed have to check IsInteractable
  // themselves.
  void Press(std::string_view path) { world.Root().Find(path)->Get<engine::Button>()->onClick(); }
  // The three camera nodes start inactive in the JSON, so an active one was switched on by the
  // view.
  bool CameraOn(int number) const {
    return world.Root().Find(fmt::format("Cam{}", number))->IsActive();
  }
  std::string Counter() const { return world.Root().Find("Number")->Get<engine::Label>()->Text(); }
  // False means either an unsolved record or no record at all, so only a true result proves that
  // the station was saved.
  bool SavedSolved() const {
    for (const auto& record : Locations().ViewObjects(kPlace)) {
      if (record.GlobalID == "STATIC_SCENE_21") return record.IsFinished;
    }
    return false;
  }

  Ref<VirusPuzzleObject> terminal;
  Ref<player::PlayerController> player;
};

TEST_F(VirusPuzzleObjectTest, AHackWithoutTheGameSucceedsAndOpensTheCameras) {
  EnterWithTerminal();
  EXPECT_FALSE(Shown("Screen")) << "nothing of the terminal is on the screen until it is used";
  terminal->OnInteractive(player);
  EXPECT_TRUE(Shown("Main"));
  EXPECT_TRUE(Shown("Hologram"));
  EXPECT_FALSE(Shown("Cams")) << "the cameras wait for the hack";

  Press("Hack");
  EXPECT_TRUE(Shown("Hacking"));
  // The hack takes time to succeed: it is still running after 1 second and done by 2.1 seconds.
  StepSeconds(1);
  EXPECT_FALSE(terminal->IsFinished());
  StepSeconds(1.1);
  EXPECT_TRUE(terminal->IsFinished());
  EXPECT_TRUE(SavedSolved());
  EXPECT_TRUE(Shown("Won"));
  EXPECT_FALSE(Shown("Hacking"));

  Press("Done");
  EXPECT_FALSE(terminal->IsUse()) << "the won panel's button lets the player go";
  EXPECT_FALSE(Shown("Screen"));

  // A solved terminal can still be used; a second visit offers the cameras in place of the hack.
  terminal->OnInteractive(player);
  EXPECT_FALSE(world.Root().Find("Hack")->Get<engine::Button>()->IsInteractable())
      << "a hacked terminal cannot be hacked again";
  ASSERT_TRUE(Shown("Cams"));
  Press("Cams");
  EXPECT_EQ(Counter(), "1/3");
  EXPECT_TRUE(CameraOn(1));
  // The view opens on the first of three cameras, so one step left wraps round to the third, and
  // the camera being left is switched off.
  Press("Left");
  EXPECT_EQ(Counter(), "3/3") << "back from the first is the last";
  EXPECT_TRUE(CameraOn(3));
  EXPECT_FALSE(CameraOn(1));
  Press("Right");
  EXPECT_EQ(Counter(), "1/3") << "on from the last is the first";
  // This moves from camera 1 to camera 2 before the view is shut. Opening it again resumes at
  // camera 2 instead of starting over at the first.
  Press("Right");
  Press("Shut");
  EXPECT_FALSE(CameraOn(2)) << "leaving the view switches its camera off";
  EXPECT_TRUE(Shown("Main"));
  Press("Cams");
  EXPECT_TRUE(CameraOn(2));
  // The camera view is still open here, so leaving the terminal has to switch the camera off
  // without the view's own close button.
  Press("Leave");
  EXPECT_FALSE(CameraOn(2)) << "and so does leaving the terminal";
}

TEST_F(VirusPuzzleObjectTest, AHackThatEndsAfterThePlayerLeftShowsNoWin) {
  EnterWithTerminal();
  terminal->OnInteractive(player);
  Press("Hack");
  // Leaving during the hack resets the station. The 2.5 seconds that follow run past the moment
  // when the hack would have succeeded, so a completion still pending would show up as a solve.
  terminal->Exit();  // As a guard or a factory timer would.
  StepSeconds(2.5);
  EXPECT_FALSE(terminal->IsFinished());
  EXPECT_FALSE(SavedSolved());
  EXPECT_FALSE(Shown("Won")) << "the station was reset, not solved";

  terminal->OnInteractive(player);
  EXPECT_TRUE(Shown("Lost")) << "a reset leaves the lost panel for the player to find";
  // The lost panel's button leads back to the main menu with the hack enabled, so an interrupted
  // attempt can be repeated.
  Press("Again");
  EXPECT_TRUE(Shown("Main"));
  EXPECT_TRUE(world.Root().Find("Hack")->Get<engine::Button>()->IsInteractable());
}

}  // namespace
}  // namespace puzzles::virus
