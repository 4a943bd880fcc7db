/*
 * Runs lessons on the tutorial overlay, from the event that starts them to the touches that move
 * them on. The fixture spawns buttons with tutorial areas and loads a host that can open the real
 * overlay beside two plain menus. A lesson is a list of steps, each of which names an area by its
 * key; Teach raises the event, and the tests then tap points of the screen and read the menu's
 * stage. Frames matter throughout: a touch counts for a step only once that step shows, so adding
 * or removing a Step changes what a test proves.
 */
#include "game/ui/screens/tutorial/tutorial_menu.h"
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/fade_group.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/picture.h"
#include "game/core/event_bus.h"
#include "game/events/quest_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/quests/tutorial/tutorial_area.h"
#include "game/ui/host/ui_manager.h"
#include "game/ui/screens/panels/loadbar.h"
#include "game/ui/screens/tutorial/hand_animation.h"
#include "tests/support/widget_test.h"

namespace tests {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector2;
using events::ITutorialHandler;
using Lesson = quests::TutorialQuestUIStage;
using Type = Lesson::Type;

// The text is a key that the mounted content turns into the sentence shown; an empty one gives a
// step without a hint.
Lesson StepOn(std::string key, Type type = Type::AreaClickable, std::string text = "JoystickHint") {
  Lesson step;
  step.Key = std::move(key);
  step.KeyText = std::move(text);
  step.TypeUI = type;
  return step;
}

/// Three buttons that lessons point at, A, B and C, under a host with the real overlay.
struct TutorialMenuTest : WidgetTest {
  static constexpr std::string_view kFill = R"("anchorMin": [0, 0], "anchorMax": [1, 1])";

  // The order matters: the content holds the real overlay, and the host's list names "hud" and
  // "cover", so all of these are in place before the host is loaded.
  TutorialMenuTest() {
    engine::MountContent();
    Spawn(R"({"name": "Input", "components": [{"$type": "InputManager"}]})");
    // The group begins with blocksPointer off, which a step takes to mean that the element inside
    // is hidden. The button Hidden therefore keeps its step waiting until a test turns the flag
    // on.
    Show(List(Button("A", 100), Button("B", 400), Button("C", 700),
              Box("Group", At(1000, 100, 200, 200),
                  R"({"$type": "FadeGroup", "blocksPointer": false})", Button("Hidden", 0))));
    // Two plain menus besides the overlay: one in the HUD's place, with a button of its own, and a
    // wait sign, which leaves the HUD up as the settings do.
    engine::GetSystem<engine::Assets>().AddJson(
        "hud", Box("Hud", kFill, R"({"$type": "MiniLoadbar"})", Button("OnHud", 1300)));
    engine::GetSystem<engine::Assets>().AddJson(
        "cover",
        Box("Cover", kFill, R"({"$type": "Loadbar"}, {"$type": "Picture", "blocksPointer": true})",
            Box("Close", At(1700, 900, 100, 100), Solid(R"({"$type": "Button"})"))));
    engine::GetSystem<engine::Assets>().AddJson(
        "host",
        Box("Host", kFill,
            R"({"$type": "Canvas"}, {"$type": "UIManager", "menus": ["screens/TutorialMenu", "hud", "cover"]})"));
    host = engine::Instantiate(engine::LoadAsset<ui::UIManager>("host"));
  }

  /// A button of 100 by 100 units, `x` from the left, that counts its clicks.
  std::string Button(std::string_view name, float x) {
    // The area's key is the button's name, so StepOn("A") points at the button A. The area refers
    // to the button on its own node, which is how a click there can complete the step.
    return Box(name, At(x, 100, 100, 100),
               Solid(fmt::format(R"({{"$type": "Button"}},
                   {{"$type": "TutorialArea", "key": "{}", "isButton": true, "button": {{"$ref": "."}}}})",
                                 name)));
  }

  // Three frames are enough for the first step to show if its element is ready. A lesson that is
  // still open is replaced by the new one.
  void Teach(std::vector<Lesson> steps) {
    EventBus::RaiseEvent<ITutorialHandler>(
        [&](ITutorialHandler& handler) { handler.ShowTutorial(steps); });
    Step(3);
  }

  // Null while no lesson is open, so Stage may be called only during one. An open menu can still
  // be inactive, when its step is waiting, and Shown tells these cases apart.
  Ref<ui::TutorialMenu> Menu() { return host->GetActiveMenu<ui::TutorialMenu>(); }
  int Stage() { return Menu()->CurrentStage(); }
  bool Shown() { return Menu() && Menu()->IsStepShown() && Menu()->IsActive(); }

  // Taps the point of the screen at the widget's centre. Whatever lies on top there takes the
  // touch, which need not be the widget itself.
  void TapOn(std::string_view path) { Tap(Get<engine::Widget>(path).ScreenRect().Center()); }
  void TapBackground() { Tap({1800, 900}); }

  int clicks = 0;
  Ref<ui::UIManager> host;
};

TEST_F(TutorialMenuTest, GoesThroughItsStepsInOrderAndThenClosesItself) {
  // Counting A's own clicks tells a touch that reaches the button from one that only moves the
  // lesson on.
  Get<engine::Button>("A").onClick.Add(&world.Root(), [this] { ++clicks; });
  Teach({StepOn("A"), StepOn("A"), StepOn("B", Type::BackgroundClickable),
         StepOn("C", Type::ButtonOkClickable)});
  ASSERT_TRUE(Shown());
  // A is 100 by 100 at (100, 100), and the window adds a margin of 14 on each side: 100 - 14 = 86
  // and 100 + 2 * 14 = 128.
  EXPECT_EQ(BoxOf("TutorialMenu/Window"), engine::Vector4(86, 86, 128, 128))
      << "the window lies over A";

  TapBackground();
  EXPECT_EQ(Stage(), 0) << "the veil holds back a touch beside the element";
  TapOn("A");
  EXPECT_EQ(clicks, 1) << "the touch reaches the element";
  EXPECT_EQ(Stage(), 1);
  TapOn("A");
  EXPECT_EQ(Stage(), 1) << "a use before the next step shows does not count";
  Step(2);
  TapOn("A");
  EXPECT_EQ(Stage(), 2);

  Step(2);
  TapOn("B");
  EXPECT_EQ(Stage(), 2) << "the window catches touches on the element";
  TapBackground();
  EXPECT_EQ(Stage(), 3);

  Step(2);
  TapBackground();
  TapOn("C");
  EXPECT_EQ(Stage(), 3) << "only OK goes on";
  TapOn("TutorialMenu/Ok");
  Step();
  EXPECT_FALSE(Menu());
}

TEST_F(TutorialMenuTest, EachTouchTypeLetsThroughWhatItSays) {
  // The flags work together. With BackgroundClickable the window catches touches on the element,
  // so only one beside it goes on; with AnyClickable the window lets them through and the
  // background advances too, so either will do. NonClickable holds nothing back.
  const struct {
    Type type;
    bool windowCatches, backgroundAdvances, okShown, backgroundBlocks;
  } cases[] = {
      {Type::AreaClickable, false, false, false, true},
      {Type::BackgroundClickable, true, true, false, true},
      {Type::ButtonOkClickable, true, false, true, true},
      {Type::AnyClickable, false, true, false, true},
      {Type::NonClickable, false, false, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    Teach({StepOn("A", each.type)});
    ASSERT_TRUE(Menu() && Menu()->IsStepShown());
    EXPECT_EQ(Get<engine::Picture>("TutorialMenu/Window").BlocksPointer(), each.windowCatches);
    EXPECT_EQ(Get<engine::Button>("TutorialMenu/Background").IsEnabled(), each.backgroundAdvances);
    EXPECT_EQ(NodeNamed("TutorialMenu/Ok")->IsActiveSelf(), each.okShown);
    EXPECT_EQ(Get<engine::FadeGroup>("TutorialMenu/Background").BlocksPointer(),
              each.backgroundBlocks);
    // Closing between cases keeps the next Teach from meeting the last case's lesson.
    EventBus::RaiseEvent(&ITutorialHandler::CloseTutorial);
    Step();
  }
}

TEST_F(TutorialMenuTest, AStepWaitsHiddenForItsElementAndThenForItsPause) {
  Teach({StepOn("A"), StepOn("Hidden"), StepOn("Later")});
  TapOn("A");
  Step(5);
  // The stage moves on at once, while the menu stays open but inactive until the new element can
  // be reached.
  EXPECT_EQ(Stage(), 1);
  EXPECT_FALSE(Menu()->IsActive()) << "a group that lets touches through hides the element";

  Get<engine::FadeGroup>("Group").SetBlocksPointer(true);
  Step(3);
  EXPECT_TRUE(Shown());
  // Goes on without a touch, to reach the step whose area does not exist yet.
  Menu()->NextStage();
  Step(10);
  EXPECT_FALSE(Menu()->IsActive()) << "no area has the key yet";

  // The area appears while its step is already waiting for it. Its awaitShow of 0.5 outlasts the
  // next ten frames, so being found is not yet enough to show the step.
  Spawn(Box("Later", At(1300, 100, 100, 100),
            Solid(R"({"$type": "TutorialArea", "key": "Later", "awaitShow": 0.5})")));
  Step(10);
  EXPECT_FALSE(Menu()->IsActive()) << "it waits its pause";
  StepUntil([&] { return Shown(); }, 60);
  EXPECT_TRUE(Shown());
}

TEST_F(TutorialMenuTest, AStepWhoseElementGoesIsSkipped) {
  // The fifth step keeps the lesson open once both steps on C are gone; without it the menu would
  // close and there would be no stage to read.
  Teach({StepOn("A"), StepOn("B"), StepOn("C"), StepOn("C"), StepOn("A")});
  NodeNamed("B")->SetActive(false);
  EXPECT_EQ(Stage(), 0) << "a later step's element may come and go";
  // An element that goes while its step is the current one skips that step. B was already disabled
  // when its turn came, so its step waits instead.
  NodeNamed("A")->SetActive(false);
  EXPECT_EQ(Stage(), 1);
  Step(3);
  EXPECT_FALSE(Menu()->IsActive()) << "B's step waits for B to come back";
  NodeNamed("B")->SetActive(true);
  Step(3);
  TapOn("B");
  Step(3);
  ASSERT_EQ(Stage(), 2);
  NodeNamed("C")->Destroy();
  Step();
  EXPECT_EQ(Stage(), 4) << "being destroyed, it is disabled and removed: both of its steps go";
}

TEST_F(TutorialMenuTest, ALessonWithoutStepsClosesAtOnce) {
  Teach({});
  EXPECT_FALSE(Menu());
}

TEST_F(TutorialMenuTest, AStepShowsItsTextAndItsHandOnlyWhenAsked) {
  Lesson hint = StepOn("A", Type::AreaClickable, "");
  hint.HandAnimationType = Lesson::HandType::Press;
  Teach({hint});
  EXPECT_FALSE(engine::IsWidgetVisible(*NodeNamed("TutorialMenu/Hint")));
  EXPECT_FALSE(NodeNamed("TutorialMenu/HandPoint")->IsActiveSelf());
  EXPECT_TRUE(Get<ui::HandAnimation>("TutorialMenu/Hand").IsPressing())
      << "the motion is set all the same";

  // This lesson replaces the one before. It leaves the hand's motion at its default, so the
  // pressing set by the first lesson must not linger.
  Lesson text = StepOn("A");
  text.ShowHand = true;
  Teach({text});
  EXPECT_EQ(engine::ShownText(*NodeNamed("TutorialMenu/HintText")),
            "Put your thumb here and slide it to walk.");
  EXPECT_TRUE(engine::IsWidgetVisible(*NodeNamed("TutorialMenu/Hand")));
  EXPECT_FALSE(Get<ui::HandAnimation>("TutorialMenu/Hand").IsPressing());
}

TEST_F(TutorialMenuTest, OnlyTheRegularOverlayLetsGoOfTheControls) {
  // Raises the event for the hand overlay, which is separate from the one behind Teach. It does
  // not step, so the callers do.
  const auto hint = [](std::vector<Lesson> steps) {
    EventBus::RaiseEvent<ITutorialHandler>(
        [&](ITutorialHandler& handler) { handler.ShowHandTutorial(steps); });
  };
  player::InputManager::SetAction(true);
  hint({StepOn("A", Type::NonClickable)});
  Step(3);
  EXPECT_TRUE(player::InputManager::IsAction()) << "a hand hint leaves the player be";
  EXPECT_FALSE(Menu()) << "the hand overlay is not one of the menus";

  player::InputManager::SetJoysticMovement({0, 1});
  Teach({StepOn("B")});
  EXPECT_EQ(player::InputManager::Movement(), Vector2()) << "the regular overlay stops the player";
  EXPECT_TRUE(player::InputManager::IsAction()) << "but leaves a held button held";
  hint({StepOn("C", Type::NonClickable)});
  Step();
  // The children are counted because the hand overlay is not among the host's menus. The two are
  // the first hand hint and the lesson; a third would be the hint just asked for.
  EXPECT_EQ(host->MenuRoot()->Children().size(), 2) << "no hand hint over a lesson";
  EventBus::RaiseEvent(&ITutorialHandler::CloseHandTutorial);
  Step(3);
  EXPECT_EQ(host->MenuRoot()->Children().size(), 1) << "only the regular overlay is left";
}

TEST_F(TutorialMenuTest, AStepWaitsWhileAMenuLiesOverItsElementThatLeavesItUp) {
  host->Open<ui::MiniLoadbar>();
  const auto cover = [&] {
    host->Open<ui::Loadbar>()->GetNode().Find("Close")->Get<engine::Button>()->onClick.Add(
        &world.Root(), [this] { host->Close<ui::Loadbar>(); });
    Step(3);
  };
  // Closing by a real tap, not by a call, also proves that the waiting overlay does not block the
  // button.
  const auto closeCover = [&] {
    TapOn("Cover/Close");
    Step(3);
    return !host->IsActiveMenu<ui::Loadbar>();
  };

  cover();
  // The second step on the same button keeps the lesson open after the tap, so that its stage can
  // still be read.
  Teach({StepOn("OnHud"), StepOn("OnHud")});
  Step(5);
  EXPECT_FALSE(Menu()->IsActive()) << "the lesson does not open over the menu";
  EXPECT_TRUE(closeCover()) << "the menu's close button is in reach";
  EXPECT_TRUE(Shown()) << "and then the step shows";

  cover();
  EXPECT_FALSE(Menu()->IsActive()) << "a menu opened over a step that shows puts it away";
  EXPECT_TRUE(closeCover());
  ASSERT_TRUE(Shown());
  TapOn("OnHud");
  EXPECT_EQ(Stage(), 1);

  // A lies outside the host's menus, unlike OnHud, so the same cover does not put this step away.
  Teach({StepOn("A")});
  cover();
  EXPECT_TRUE(Shown()) << "an element in no menu is not covered by one";
}

TEST_F(TutorialMenuTest, AStepThatHoldsNothingBackLeavesThePlayerWalking) {
  player::InputManager::SetJoysticMovement({0, 1});
  // With the default type Teach would have set the movement to zero, as the test of the controls
  // shows.
  Teach({StepOn("A", Type::NonClickable)});
  ASSERT_TRUE(Shown());
  EXPECT_EQ(player::InputManager::Movement(), Vector2(0, 1));
}

}  // namespace
}  // namespace tests
