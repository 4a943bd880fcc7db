/*
 * Runs the input verbs against a scripted game with a canvas of the test's own on top. Buttons
 * record their names in one list when clicked, so a test reads from it both which clicks arrived
 * and in what order. Refused taps must throw a reason and leave that list empty.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/widget.h"
#include "tests/support/world_test.h"
#include "tools/drive/verb.h"
#include "tools/support/scripted_game.h"

namespace drive {
namespace {

using engine::Value;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real game, under a screen of the test's own.
class Hands : public testing::Test {
 protected:
  Hands() {
    canvas->Add<engine::Widget>()->SetAnchors({0, 0}, {1, 1});
    // The high order keeps the game's own screens from covering the test's buttons.
    canvas->Add<engine::Canvas>()->SetSortOrder(1'000'000);
  }

  engine::Node& AddButton(const std::string& name, engine::Vector2 position) {
    engine::Node& node = *engine::Node::Create(name, canvas);
    const auto widget = node.Add<engine::Widget>();
    widget->SetSizeDelta({100, 100});
    widget->SetAnchoredPosition(position);
    node.Add<engine::Picture>()->SetBlocksPointer(true);
    node.Add<engine::Button>()->onClick.Add(&node, [this, name] { clicks.push_back(name); });
    game.Step();
    return node;
  }

  void Do(const std::string& verb, Value::List arguments) {
    GameVerbs().at(verb)(game, {std::move(arguments)});
  }

  tests::LogRecorder log;
  tests::TemporaryFolder folder;
  // Members are built in the order of declaration: the game needs the folder's path, and the
  // canvas is created once the game is there.
  tools::ScriptedGame game{{.options = {.dataFolder = folder.Path()}}};
  engine::Ref<engine::Node> canvas = engine::Node::Create("TestScreen");
  std::vector<std::string> clicks;
};

TEST_F(Hands, TapTheVisibleMatchWhileAnotherFingerIsDown) {
  AddButton("Stick", {-300, 0});
  // Shares its path with the active button below, so the tap has to pass over this match.
  AddButton("Jump", {0, 0}).SetActive(false);
  AddButton("Jump", {300, 0});

  Do("press", {"TestScreen/Stick"});
  Do("tap", {"TestScreen/Jump"});
  Do("release", {});
  // A click comes with the release, so the stick, though pressed first, is recorded last.
  EXPECT_THAT(clicks, testing::ElementsAre("Jump", "Stick"));
}

TEST_F(Hands, CannotTapWhatAPlayerCouldNot) {
  AddButton("Off", {-300, 0}).SetActive(false);
  AddButton("Far", {5000, 0});
  AddButton("Faded", {300, 0}).Add<engine::FadeGroup>()->SetAlpha(0);
  AddButton("Under", {0, 0});
  // Offset by 10 from a button 100 wide, this one lies over the middle of "Under", where a tap
  // would land.
  AddButton("Cover", {10, 10});

  const std::pair<std::string, const char*> cases[] = {
      {"Off", "hidden"},      {"Far", "off the screen"},
      {"Faded", "hidden"},    {"Under", "would land on TestScreen/Cover"},
      {"Nothing", "no node"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Do("tap", {"TestScreen/" + each.first}); },
                ThrowsMessage<engine::Error>(HasSubstr(each.second)));
  }
  EXPECT_THAT(clicks, testing::IsEmpty());
}

}  // namespace
}  // namespace drive
