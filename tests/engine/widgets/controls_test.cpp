/*
 * Drives buttons, toggles, sliders, text fields and scroll views with simulated input and checks
 * what they report. A test builds its widgets with Show, queues input with Push or taps, and lets
 * Step process the queue. Listeners count clicks or collect the reported values in heard, so a
 * missing or repeated report shows up as well as a wrong value.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/fade_group.h"
#include "tests/support/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public tests::WidgetTest {
 protected:
  // Keeps reported values as text, so one list serves signals of different types.
  template <class T>
  void Record(Signal<T>& signal) {
    signal.Add(&listener, [this](T value) { heard.push_back(fmt::to_string(value)); });
  }

  // Owner under which the tests' listeners are added to signals.
  Object listener;
  std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenItCanBeUsedAndIsReleasedInside) {
  Show(Box("Group", At(0, 0, 100, 100), R"({"$type": "FadeGroup"})",
           Box("Button", At(0, 0, 100, 100), Solid(R"({"$type": "Button"})"))));
  int clicks = 0;
  Get<Button>("Button").onClick.Add(&listener, [&] { ++clicks; });
  Tap({50, 50}, kLeftMouseButton);
  EXPECT_EQ(clicks, 1);

  Tap({50, 50}, kRightMouseButton);
  Push(Phase::Down, {50, 50});
  // The press began inside the button, but the release at x = 500 lies outside its 100 units.
  Push(Phase::Up, {500, 50});
  Step();
  // Switched off on the parent group, not on the button itself.
  Get<FadeGroup>("Group").SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupOfTogglesKeepsOneOn) {
  Show(Box("Group", At(0, 0, 200, 100), R"({"$type": "ToggleGroup"})",
           List(Box("A", At(0, 0, 100, 100), Solid(R"({"$type": "Toggle", "isOn": true})")),
                Box("B", At(100, 0, 100, 100), Solid(R"({"$type": "Toggle"})")))));
  Record(Get<Toggle>("B").onValueChanged);
  Tap({150, 50});
  // Tapping the toggle that is already on must neither turn it off nor report anything.
  Tap({150, 50});
  EXPECT_FALSE(Get<Toggle>("A").IsOn());
  // Turning A on by code turns B off, which is the "false" in the list.
  Get<Toggle>("A").SetOn(true);
  EXPECT_THAT(heard, ElementsAre("true", "false"));
}

TEST_F(ControlsTest, ASliderClampsRoundsAndReportsRealChanges) {
  Show(Box(
      "Slider", At(100, 0, 200, 100),
      Solid(
          R"({"$type": "Slider", "maxValue": 10, "wholeNumbers": true, "handle": {"$ref": "Knob"}})"),
      Box("Knob", Sized(20, 20))));
  Slider& slider = Get<Slider>("Slider");
  Record(slider.onValueChanged);
  // The slider spans x from 100 to 300, so 164 gives (164 - 100) / 200 * 10 = 3.2, rounded to 3.
  // The release at 900 is clamped to 10.
  Push(Phase::Down, {164, 50});
  Push(Phase::Up, {900, 50});
  Step();
  // Clamped to 10, the value it already has, so nothing is reported. The new range then forces it
  // down to 4.
  slider.SetValue(11);
  slider.SetRange(0, 4);
  EXPECT_THAT(heard, ElementsAre("3", "10", "4"));
  // At the maximum the knob's centre lies on the right edge at 300, and its left side half its
  // width before that.
  EXPECT_EQ(BoxOf("Knob").x, 290);
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersUntilAPressElsewhere) {
  Show(Box("Field", At(0, 0, 400, 100),
           Solid(R"({"$type": "TextField", "maxLength": 4, "label": {"$ref": "Text"}})"),
           Box("Text", Sized(400, 100), R"({"$type": "Label"})")));
  Record(Get<TextField>("Field").onEndEdit);
  // No field is being edited yet, so this text must be lost rather than kept for later.
  GetInput().Push(TextInput{"unheard"});
  Step();
  Tap({50, 50});
  // The line break is dropped and the limit of 4 leaves "Мари"; Backspace then takes one letter.
  // Each of these letters is two bytes in UTF-8, so counting bytes would give another result.
  GetInput().Push(TextInput{"Ма\nрина"});
  GetInput().Push(KeyInput{Key::Backspace});
  Step();
  // A press outside the field ends the editing, and that sends onEndEdit.
  Tap({900, 900});
  EXPECT_THAT(heard, ElementsAre("Мар"));
}

TEST_F(ControlsTest, EscapePressesTheTopmostCancelButtonThatATapWouldReach) {
  // Plain, further down, lacks isCancel and so must never be the answer.
  const std::string cancel = Solid(R"({"$type": "Button", "isCancel": true})");
  Show(List(Box("Menu", At(0, 0, 800, 800), "",
                List(Box("Close", At(700, 700, 100, 100), cancel),
                     Box("Plain", At(0, 0, 100, 100), Solid(R"({"$type": "Button"})")),
                     Box("Popup", At(0, 0, 400, 400), R"({"$type": "FadeGroup"})",
                         Box("ClosePopup", At(300, 300, 100, 100), cancel)))),
            Box("Cover", At(700, 700, 100, 100), Solid())));
  NodeNamed("Cover")->SetActive(false);
  Step();
  int closes = 0;
  Get<Button>("Close").onClick.Add(&listener, [&] { ++closes; });
  const auto found = [&] {
    // The search starts at Menu, yet Cover, which lies outside Menu, can still hide one of its
    // buttons.
    const Ref<Button> button = FindCancelButton(*NodeNamed("Menu"));
    return button ? button->GetNode().Name() : "none";
  };
  EXPECT_EQ(found(), "ClosePopup") << "the popup lies over the menu";

  NodeNamed("Popup")->SetActive(false);
  Step();
  EXPECT_EQ(found(), "Close");
  // Press reports whether the button could be used, and raises onClick only if it could.
  EXPECT_TRUE(Get<Button>("Close").Press());
  EXPECT_EQ(closes, 1);

  NodeNamed("Cover")->SetActive(true);
  Step();
  EXPECT_EQ(found(), "none") << "covered";
  NodeNamed("Cover")->SetActive(false);
  Get<Button>("Close").SetInteractable(false);
  Step();
  EXPECT_FALSE(Get<Button>("Close").Press());
  EXPECT_EQ(closes, 1);
}

TEST_F(ControlsTest, ATextFieldKeepsTheKeyThatEndsItsEditingForItsFrame) {
  Show(Box("Field", At(0, 0, 400, 100),
           Solid(R"({"$type": "TextField", "label": {"$ref": "Text"}})"),
           Box("Text", Sized(400, 100), R"({"$type": "Label"})")));
  const TextField& field = Get<TextField>("Field");
  EXPECT_FALSE(field.HasKeys());
  Tap({50, 50});
  EXPECT_TRUE(field.HasKeys());
  GetInput().Push(KeyInput{Key::Escape});
  Step();
  // The field still claims the keys in the frame in which Escape ended its editing, so other code
  // asking then can tell that the key was taken.
  EXPECT_TRUE(field.HasKeys()) << "Escape was its own";
  Step();
  EXPECT_FALSE(field.HasKeys());
}

// The content is 1000 high in a view of 300, so the offset runs from 0 to 700.
TEST_F(ControlsTest, AScrollViewFollowsCoastsAndStopsAtItsEnds) {
  Show(Box(
      "View", At(0, 0, 200, 300), Solid(R"({"$type": "ScrollView", "content": {"$ref": "Rows"}})"),
      Box("Rows",
          R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1000])")));
  ScrollView& view = Get<ScrollView>("View");
  Record(view.onValueChanged);
  Push(Phase::Down, {50, 50});
  Push(Phase::Move, {60, 250});
  Step();
  // The pointer rose by 200 and the content followed one to one. The 10 units sideways do not
  // count.
  EXPECT_THAT(heard, ElementsAre("200"));
  Push(Phase::Up, {60, 250});
  // Let go at speed, the content coasts on and stops exactly at its end.
  StepSeconds(1);
  EXPECT_NEAR(view.Offset(), 700, 0.01);

  GetInput().Push(WheelInput{{50, 50}, {0, 1}});
  Step();
  // One notch of the wheel moves the content back by 96: 700 - 96 = 604.
  EXPECT_NEAR(view.Offset(), 604, 0.01);
  // Pulls the content past its start. The view brings it back to offset 0, where its top meets the
  // view's top at 300 and its bottom lies at 300 - 1000 = -700.
  view.Content()->SetAnchoredPosition({0, -50});
  Step();
  EXPECT_EQ(BoxOf("Rows"), Vector4(0, -700, 200, 1000));
}

}  // namespace
}  // namespace engine
