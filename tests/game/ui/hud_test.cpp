/*
 * Drives a live HUD from outside and checks what a player would see. Pointer samples and bus
 * events go in; visible nodes, label texts, fill amounts and the movement held by the input
 * manager are read back. Every fixture test works on one instantiated screen and finds its parts
 * by node path. Pointer samples take effect only as frames are stepped, while several event
 * handlers are expected to act at once, so where a test steps and where it does not is part of
 * what it checks.
 */
#include "engine/assets/localization.h"
#include "engine/platform/window/input.h"
#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/pointer/pointer_handlers.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/events/status_handlers.h"
#include "game/events/hud_handlers.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/events/player_handlers.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_data.h"
#include "game/ui/screens/hud/markers/quest_target_view.h"
#include "game/ui/screens/hud/markers/target_view.h"
#include "game/ui/screens/hud/status/nature.h"
#include "tests/game/player/player_test.h"

namespace ui {
namespace {

using core::EventBus;
using engine::Vector2;
using player::InputManager;
using tests::IsNear;
using Phase = engine::PointerInput::Phase;

// The third case shows that one share standing still is enough for Died when the others rise from
// 0.1 to 0.11. The fifth shows that a share of 0.5 is not averaged away by two full ones. A middle
// value left as {} does not spoil the verdict: {1, {}, 1} is still Alive.
TEST(Nature, IsJudgedByTwoSamples) {
  const struct {
    Cleanliness before, now;
    NatureType verdict;
  } cases[] = {
      {{0.8f, 0.8f, 0.8f}, {0.8f, 0.8f, 0.8f}, NatureType::Alive},
      {{0.1f, 0.1f, 0.1f}, {0.11f, 0.11f, 0.11f}, NatureType::Alive},
      {{0.1f, 0.1f, 0.1f}, {0.11f, 0.1f, 0.11f}, NatureType::Died},
      {{0.76f, 0.76f, 0.74f}, {0.76f, 0.76f, 0.74f}, NatureType::Fight},
      {{0.5f, 1, 1}, {0.5f, 1, 1}, NatureType::Died},
      {{1, {}, 1}, {1, {}, 1}, NatureType::Alive},
      {{0.1f, {}, 0.1f}, {0.2f, {}, 0.2f}, NatureType::Alive},
  };
  for (const auto& each : cases) {
    // The subtraction gives the index of the failing case. It works only because the loop variable
    // is a reference into the array; a copy would have an unrelated address.
    EXPECT_EQ(JudgeNature(each.before, each.now), each.verdict) << "case " << &each - cases;
  }
}

class Hud : public tests::PlayerTest {
 protected:
  // Member initializers run before this body, so the screen already exists when the view is
  // updated.
  Hud() {
    player::PlayerManager::UpdateView();
    Step(2);
  }

  // Neither the node nor the component is checked, so the path must exist when this is called.
  template <class T>
  T& Get(std::string_view path) {
    return *screen->Find(path)->Get<T>();
  }
  // A missing node and a hidden one both give false. Tests that need a node to be gone altogether
  // ask Find instead.
  bool Shows(std::string_view path) {
    const auto node = screen->Find(path);
    return node && engine::IsWidgetVisible(*node);
  }
  std::string Text(std::string_view path) { return Get<engine::Label>(path).Text(); }
  Vector2 MiddleOf(std::string_view path) {
    return Get<engine::Widget>(path).ScreenRect().Center();
  }

  void Touch(Phase phase, Vector2 position) {
    engine::GetInput().Push(engine::PointerInput{phase, 0, position});
    Step(2);
  }
  // The middle is measured again before each phase, so the finger goes up where the widget is by
  // then, even if the press has moved it.
  void Tap(std::string_view path) {
    for (const Phase phase : {Phase::Down, Phase::Up}) Touch(phase, MiddleOf(path));
  }

  void OfferEnergy() {
    EventBus::RaiseEvent(&events::INotEnergyUIHandler::Show, player::PlayerManager::GetPlayerData(),
                         &Status(), &Carried());
    Step();
  }

  const engine::Ref<engine::Node> screen =
      engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
};

// The stick has a reach of 90 units around the point of touch. A move of 54 to the right gives 54
// / 90 = 0.6. A move of 600 upwards is cut to full strength, and the knob stops at 300 + 90 = 390.
TEST_F(Hud, TheStickMeasuresFromWhereTheFingerWentDown) {
  const Vector2 rest = MiddleOf("Joystick/Knob");
  Touch(Phase::Down, {400, 300});
  Touch(Phase::Move, {454, 300});
  EXPECT_THAT(InputManager::Movement(), IsNear(Vector2(0.6f, 0), 0.001));
  Touch(Phase::Move, {400, 900});
  EXPECT_THAT(InputManager::Movement(), IsNear(Vector2(0, 1), 0.001));
  EXPECT_THAT(MiddleOf("Joystick/Knob"), IsNear(Vector2(400, 390), 0.01));

  // A cancelled touch has to end the movement just as a lifted finger would, with the knob back at
  // the place noted before the first touch.
  Touch(Phase::Cancel, {400, 900});
  EXPECT_EQ(InputManager::Movement(), Vector2());
  EXPECT_THAT(MiddleOf("Joystick/Knob"), IsNear(rest, 0.01));
}

// Remembers the last state that was announced. It starts as on, so a test that expects off also
// proves that the announcement arrived.
struct ControlsSwitch : engine::Object, events::IPlayerControlsHandler {
  void SetActiveControls(bool value) override { isOn = value; }
  void SetActiveCameraRotation(bool) override {}
  void ChangeCameraRotation(Vector2) override {}
  void ChangeCameraRotation(engine::Quaternion) override {}

  bool isOn = true;
};

// Menus can lie on top of each other. Closing the message panel must not give the controls back
// while the shop below it is still open.
TEST_F(Hud, TheControlsComeBackOnlyWhenTheLastMenuHasClosed) {
  ControlsSwitch controls;
  EventBus::Subscribe(&controls);
  // The stick is held at 0.6 before the shop opens, so the zero movement expected later can come
  // only from the shop letting it go.
  Touch(Phase::Down, {400, 300});
  Touch(Phase::Move, {454, 300});
  // The listener on the bus and the visible joystick are checked together, since they must not
  // disagree about the state.
  const auto expectControls = [&](bool isOn, const char* when) {
    Step(2);
    EXPECT_EQ(controls.isOn, isOn) << when;
    EXPECT_EQ(Shows("Joystick/Knob"), isOn) << when;
  };

  EventBus::RaiseEvent(&core::IShopUIHandler::ShowShop);
  expectControls(false, "in the shop");
  EXPECT_EQ(InputManager::Movement(), Vector2()) << "the held stick is let go";

  // Opened and closed with no frame between, so the bookkeeping of open menus cannot rely on a
  // frame passing.
  EventBus::RaiseEvent(&events::IMessageUIHandler::ShowMessagePanelError, "No");
  EventBus::RaiseEvent(&events::IMessageUIHandler::CloseMessagePanel);
  expectControls(false, "back in the shop");

  EventBus::RaiseEvent(&core::IShopUIHandler::CloseShop);
  expectControls(true, "after the shop");
}

// The controls are off because of HideUI, not because of these screens. Closing a screen that
// never took the controls must therefore not release them.
TEST_F(Hud, AScreenThatLeavesTheControlsAloneDoesNotBringThemBack) {
  ControlsSwitch controls;
  EventBus::Subscribe(&controls);
  const struct {
    std::function<void()> show, close;
    std::string menu;
  } screens[] = {
      {[] { EventBus::RaiseEvent(&core::ILoadbarUIHandler::ShowLoadbar); },
       [] { EventBus::RaiseEvent(&core::ILoadbarUIHandler::CloseLoadbar); }, "Loadbar"},
      {[] { EventBus::RaiseEvent(&core::IPrivacyPolicyUIHandler::ShowPrivacyPolicyMenu); },
       [] { EventBus::RaiseEvent(&core::IPrivacyPolicyUIHandler::ClosePrivacyPolicyMenu); },
       "PrivacyPolicyMenu"},
      {[] {
         EventBus::RaiseEvent(&events::ISelectValueUIHandler::ShowSelectValue, "Key", 1, 3,
                              nullptr);
       },
       [] { EventBus::RaiseEvent(&events::ISelectValueUIHandler::CloseSelectValuePanel); },
       "SelectValuePanel"},
  };

  EventBus::RaiseEvent(&events::IUIHandler::HideUI);
  for (const auto& each : screens) {
    each.show();
    Step(2);
    EXPECT_TRUE(screen->Find(each.menu)) << each.menu;
    each.close();
    Step(2);
    // Find is used here because the closed screen has to leave the tree, not merely turn
    // invisible.
    EXPECT_FALSE(screen->Find(each.menu)) << each.menu;
    EXPECT_FALSE(controls.isOn) << each.menu;
    EXPECT_FALSE(Shows("Joystick/Knob")) << each.menu;
  }
  // One ShowUI must be enough to undo the one HideUI. A screen that left its own hold on the
  // controls behind would keep them off here.
  EventBus::RaiseEvent(&events::IUIHandler::ShowUI);
  Step(2);
  EXPECT_TRUE(controls.isOn);
}

// The wait starts with the tap that stands the player up. One second later the recovery picture is
// a third full, which gives the three seconds.
TEST_F(Hud, CrouchingWaitsThreeSecondsAfterStandingUp) {
  const auto icon = [this] { return Get<engine::Picture>("CrouchButton/Icon").GetSprite(); };
  const auto upright = icon();
  Tap("CrouchButton");
  EXPECT_NE(icon(), upright);
  Tap("CrouchButton");
  StepSeconds(1);
  EXPECT_NEAR(Get<engine::Picture>("CrouchButton/Recovery").FillAmount(), 1 / 3.0, 0.02);
  // This tap falls inside the wait and must be ignored, so the icon stays upright.
  Tap("CrouchButton");
  EXPECT_EQ(icon(), upright);
  // Together with the second before, this completes the three seconds, and the next tap counts
  // again.
  StepSeconds(2);
  Tap("CrouchButton");
  EXPECT_NE(icon(), upright);

  // No frame is stepped before the check, so the handler has to change the icon during the event
  // itself.
  EventBus::RaiseEvent(&events::ICrouchHandler::OnHideCrouch);
  EXPECT_EQ(icon(), upright) << "the player has stood up";
  EXPECT_TRUE(Shows("CrouchButton"));
}

TEST_F(Hud, TheCameraHintFadesAndIsNotShownAgainAfterADrag) {
  // Builds a second HUD to see what a fresh one would do. It is destroyed before returning, so
  // that later touches meet only the first.
  const auto nextHudShowsHint = [this] {
    const auto next = engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
    Step(2);
    const bool shows = next->Find("CameraPad/Hint")->IsActive();
    next->DestroyNow();
    return shows;
  };
  // Fading out by time does not count as having learned the gesture: the next HUD still shows the
  // hint. Only the drag below puts an end to it.
  StepSeconds(21);
  EXPECT_FALSE(Shows("CameraPad/Hint"));
  EXPECT_TRUE(nextHudShowsHint());

  Touch(Phase::Down, {1100, 700});
  Touch(Phase::Move, {1000, 700});
  Touch(Phase::Up, {1000, 700});
  EXPECT_FALSE(nextHudShowsHint());
}

// Adds up the turns it is told of, so the total can be compared however many moves a drag was
// split into.
struct TurnRecorder : engine::Object, events::IPlayerControlsHandler {
  void SetActiveControls(bool) override {}
  void SetActiveCameraRotation(bool) override {}
  void ChangeCameraRotation(Vector2 turn) override { turned += turn; }
  void ChangeCameraRotation(engine::Quaternion) override {}

  Vector2 turned;  ///< Pitch and yaw, in degrees.
};

struct TapSpy : engine::Component, engine::ClickHandler {
  void OnPointerClick(const engine::PointerEvent&) override { ++taps; }
  int taps = 0;
};

// A drag turns by 0.2 degrees a unit: 100 units to the left give a yaw of -20. The 12 unit drag
// gives the full -2.4, so the way covered before the threshold is not lost. A wobble of 6 units
// stays under the threshold, turns nothing and reaches the box as a tap.
TEST_F(Hud, ACameraDragTurnsByItsWholeWayAndAWobbleIsATap) {
  const auto camera = Spawn(R"({"tag": "MainCamera", "components": [{"$type": "Camera"}]})");
  const auto world = Box("World", {0, 0, 20}, {100, 100, 1});
  TapSpy& spy = *world->GetNode().Add<TapSpy>();

  const struct {
    const char* what;
    float way;            ///< To the left, in screen units.
    int steps;            ///< Moves that it takes.
    bool isWithinAFrame;  ///< Down, moves and up before the next frame.
    float yaw;
    int taps;
  } cases[] = {
      {"a slow drag", 100, 25, false, -20, 0},
      {"a drag that has just passed the threshold", 12, 1, false, -2.4f, 0},
      {"a flick", 60, 3, true, -12, 0},
      {"a wobble", 6, 2, false, 0, 1},
      {"a quick wobble", 6, 2, true, 0, 1},
  };
  for (const auto& each : cases) {
    TurnRecorder recorder;
    EventBus::Subscribe(&recorder);
    spy.taps = 0;
    const Vector2 press{1100, 700};
    // Unlike Touch, this may leave the frames out. The samples of a quick gesture then pile up and
    // are all handled in the Step after the last push.
    const auto push = [&](Phase phase, Vector2 position) {
      engine::GetInput().Push(engine::PointerInput{phase, 0, position});
      if (!each.isWithinAFrame) Step(2);
    };
    push(Phase::Down, press);
    for (int step = 1; step <= each.steps; ++step) {
      // The way is split evenly: 60 units in 3 steps pass through 1080, 1060 and 1040. The finger
      // then goes up at the last of these, so lifting it adds no turn.
      push(Phase::Move, press - Vector2(each.way * static_cast<float>(step) / each.steps, 0));
    }
    push(Phase::Up, press - Vector2(each.way, 0));
    Step(2);
    EXPECT_THAT(recorder.turned, IsNear(Vector2(0, each.yaw), 0.001)) << each.what;
    EXPECT_EQ(spy.taps, each.taps) << each.what;
    // The recorder lives for one case only, so it leaves the bus before it goes out of scope.
    EventBus::Unsubscribe(&recorder);
  }
  camera->Destroy();
}

// Opening alone shows nothing, as there is no progress to show yet. A megabyte is 1024 * 1024
// bytes, so 2,097,152,000 bytes are 2,000 MB. The share of 99.9% is cut to 99%, not rounded up to
// a finished 100%.
TEST_F(Hud, TheDownloadBarShowsFromItsFirstReportUntilItIsClosed) {
  const auto report = [this](float share, std::int64_t bytes) {
    EventBus::RaiseEvent(&core::IBundleLoadHandler::ProgressLoad, share, bytes);
    return Text("Download/Text");
  };
  EventBus::RaiseEvent(&core::IBundleLoadHandler::OpenBundleLoad);
  EXPECT_FALSE(Shows("Download"));
  EXPECT_EQ(report(0.999f, 2'097'152'000), "99% (1,998.00 MB / 2,000.00 MB)");
  EXPECT_TRUE(Shows("Download"));

  // The bar is already on screen when the language changes, and the next report must pick up the
  // new unit.
  engine::GetSystem<engine::Localization>().SelectLanguage("ru");
  EXPECT_EQ(report(0.5f, 3'145'728), "50% (1.50 МБ / 3.00 МБ)");
  EXPECT_EQ(Get<engine::Picture>("Download/Fill").FillAmount(), 0.5f);
  EventBus::RaiseEvent(&core::IBundleLoadHandler::CloseBundleLoad);
  EXPECT_FALSE(Shows("Download"));
}

// The bar slides to a new value instead of jumping, and is about halfway after a quarter of a
// second. The second value arrives in the middle of that slide and must win.
TEST_F(Hud, TheEnergyBarEndsOnItsLastValue) {
  const auto width = [this] { return Get<engine::Widget>("EnergyBar/Fill").Size().x; };
  const float full = width();
  Status().Energy().SetValue(0);
  StepSeconds(0.25);
  EXPECT_NEAR(width(), full / 2, full / 10);
  EXPECT_TRUE(Shows("EnergyBar/Line"));

  Status().Energy().SetValue(130);
  StepSeconds(0.6);
  // An energy of 130 is more than the gauge holds: the width stops at full while the text still
  // tells the real amount.
  EXPECT_EQ(width(), full);
  EXPECT_FALSE(Shows("EnergyBar/Line"));
  EXPECT_EQ(Text("EnergyBar/Text"), "<color=#B8F58C>130</color>/100");
}

TEST_F(Hud, ABuffHasOneIconUntilItRunsOut) {
  // One is taken off for the pattern node, which the search finds along with the real icons.
  const auto icons = [this] { return screen->FindAll("Buffs/Buff").size() - 1; };
  const auto bread = engine::LoadAsset<engine::Sprite>("icons/bread");
  // The repeated 10 seconds share one icon, 30 seconds get their own and 0 seconds leave none,
  // which makes two. After more than 10 seconds only the 30 second one is left.
  for (const float seconds : {10, 10, 30, 0}) {
    EventBus::RaiseEvent(&core::IBuffChangeHundler::ShowBuff, bread, engine::DeviceNow(), seconds);
  }
  Step();
  EXPECT_EQ(icons(), 2);
  PassSeconds(10);
  StepSeconds(1.1);
  EXPECT_EQ(icons(), 1);
}

TEST_F(Hud, TheHealthBarStartsOverWhileItFades) {
  Spawn(R"({"components": [{"$type": "Camera"}]})");
  const auto report = [](float from, float to) {
    EventBus::RaiseEvent(&events::IHealthChangeHundler::OnHealthChange, {0, 1, 3}, from, to, 10);
  };
  report(10, 6);
  StepSeconds(2.8);
  report(6, 2);
  StepSeconds(1.5);
  EXPECT_TRUE(Shows("HealthBar"));
  EXPECT_FLOAT_EQ(Get<engine::Picture>("HealthBar/Fill").FillAmount(), 0.2f);
  StepSeconds(2);
  EXPECT_FALSE(Shows("HealthBar"));
}

TEST_F(Hud, TheEnergyOfferSellsForCrystalsOrOpensTheShop) {
  Status().Energy().SetValue(0);
  // Exactly the price is handed out, so the purchase must leave zero crystals and the second offer
  // cannot be paid.
  Carried().AddCrystal(player::PlayerManager::GetPlayerData()->PriceBuyEnergy());
  OfferEnergy();
  EXPECT_EQ(Text("Eat/Count"), "0");
  Tap("Buy/Button");
  EXPECT_EQ(Status().Energy().Value(), 100);
  EXPECT_EQ(Carried().GetCountCrystal(), 0);
  EXPECT_FALSE(Shows("NotEnergyView"));

  // The energy is 100 by now, yet the offer opens, as the event alone decides that. It also stays
  // open beneath the shop.
  OfferEnergy();
  Tap("Buy/Button");
  EXPECT_TRUE(Shows("ShopMenu/Exit"));
  EXPECT_TRUE(Shows("NotEnergyView"));
}

TEST_F(Hud, TheEnergyOfferServesTheFastestFood) {
  Status().Energy().SetValue(0);
  Carried().AddItem(Stack("carrot", 2));
  Carried().AddItem(Stack("bread", 3));
  Carried().AddItem(Stack("berries", 4));  // As fast as the bread, in a later slot.
  OfferEnergy();
  // The count is that of the bread stack alone, not of all the food carried.
  EXPECT_EQ(Text("Eat/Count"), "3");
  Tap("Eat/Button");
  EXPECT_EQ(CountOf("bread"), 2);
  EXPECT_FALSE(Shows("NotEnergyView"));
}

// The offer lasts 180 seconds, and a new one starts the time again. At 179 seconds after the
// second it is still there, though 279 have passed since the first.
TEST_F(Hud, TheEnergyOfferClosesByItself) {
  Status().Energy().SetValue(0);
  OfferEnergy();
  StepSeconds(100);
  OfferEnergy();
  StepSeconds(179);
  EXPECT_TRUE(Shows("NotEnergyView"));
  StepSeconds(2);
  EXPECT_FALSE(Shows("NotEnergyView"));

  // Energy from elsewhere closes the offer too, at once and without a frame: 9.9 is not yet
  // enough, 10 is.
  OfferEnergy();
  Status().Energy().SetValue(9.9f);
  EXPECT_TRUE(Shows("NotEnergyView"));
  Status().Energy().SetValue(10);
  EXPECT_FALSE(Shows("NotEnergyView"));

  // The gauge outlives the scene.
  OfferEnergy();
  // The screen goes while its offer is open. The change of energy that follows must not reach the
  // destroyed view.
  screen->DestroyNow();
  Status().Energy().SetValue(50);
}

TEST_F(Hud, AShortTimeShiftEndsWithoutABreakdown) {
  EventBus::RaiseEvent(&events::ITimeShiftHandler::OnShowTimeShift, false, nullptr);
  StepSeconds(1);
  EXPECT_THAT(Text("TimeShiftingMenu/Timer"), testing::StartsWith("23:59:5"));
  // The condition is asked again and again as time runs, so the error is checked along the whole
  // way and not just at the end.
  EXPECT_TRUE(StepUntil([this] {
    EXPECT_FALSE(Shows("TimeShiftingMenu/Error"));
    return !screen->Find("TimeShiftingMenu");
  }));
}

// The base constructor runs first, so the player is spawned into a world that already has its HUD.
class Markers : public Hud {
 protected:
  Markers() { SpawnPlayer(); }

  /// A node that keeps its place before the camera.
  static engine::Ref<engine::Node> InView(engine::Vector3 place) {
    // Being a child of the main camera, the node moves along with it. A positive z lies in front
    // of the view and a negative one behind it.
    const auto node = engine::Node::Create("Marked", &engine::Camera::Main()->GetNode());
    node->SetLocalPosition(place);
    return node;
  }
  void Show(const events::Target& target) {
    EventBus::RaiseEvent(&events::ITargetUIHandler::ShowTarget, target);
    Step(2);
  }
  std::vector<engine::Ref<TargetView>> Views() { return screen->GetAllInChildren<TargetView>(); }
};

// A point within view has the marker on it with the arrow down. Otherwise the marker stops 0.3 of
// a screen from the middle and the arrow points outwards. The last point is behind the camera to
// its left, and must show on the left, not mirrored. The repeated ID keeps it to one view.
TEST_F(Markers, StandOverTheirPointOrPointAtItFromTheEdge) {
  const struct {
    engine::Vector3 place;
    Vector2 position;  // In screens, from the middle.
    engine::Vector3 arrow;
  } cases[] = {
      {{0, 0, 5}, {0, 0}, {0, -1, 0}},
      {{50, 0, 5}, {0.3f, 0}, {1, 0, 0}},
      {{0, 50, 5}, {0, 0.3f}, {0, 1, 0}},
      {{-1, 0, -5}, {-0.3f, 0}, {-1, 0, 0}},
  };
  for (const auto& each : cases) {
    Show({.ID = "kiln", .Transform = InView(each.place)});
    ASSERT_EQ(Views().size(), 1u);
    const TargetView& view = *Views()[0];
    EXPECT_THAT(view.Rect().AnchoredPosition() / engine::ScreenSize(), IsNear(each.position, 0.02));
    // The arrow points against the up axis of its node, hence the minus.
    EXPECT_THAT(-view.GetNode().Find("Arrow")->Up(), IsNear(each.arrow, 0.1));
  }
}

TEST_F(Markers, AGrowingThingHasOneTimerBarUntilItIsDone) {
  const auto plant = InView({0, 0, 5})->Add<objects::InteractiveGameObject>();
  const auto timers = screen->Find("Timers");
  // Two reports about one plant must update one bar: 45 of 60 seconds leave 15 and fill three
  // quarters.
  for (const float grown : {10.0f, 45.0f}) {
    EventBus::RaiseEvent(&events::ITimeChangeHandler::OnTimeChange, plant, grown, 60.0f);
  }
  ASSERT_EQ(timers->ChildCount(), 2) << "the pattern and one bar";
  EXPECT_EQ(timers->Child(1).GetInChildren<engine::Label>()->Text(), "15s");
  EXPECT_EQ(timers->Child(1).Find("Fill")->Get<engine::Picture>()->FillAmount(), 0.75f);

  EventBus::RaiseEvent(&events::ITimeChangeHandler::OnHide, plant);
  Step();
  EXPECT_EQ(timers->ChildCount(), 1);
}

// Two targets on one node stand side by side, one marker width apart. The quest marker bears two
// other targets but gives way to a third.
TEST_F(Markers, ShareAPlaceInARowAndCrowdOutTheQuest) {
  const auto station = InView({0, 0, 5});
  EventBus::RaiseEvent(&events::ITargetUIHandler::ShowQuestTarget, {InView({0, 0, 20}), {}});
  Show({.ID = "job", .Transform = station, .Time = 5, .MaxTime = 70});
  Show({.ID = "goods", .Transform = station, .Count = 3});
  // The label shows the time left: 70 - 5 = 65 seconds, as minutes and seconds.
  EXPECT_EQ(engine::ShownText(*Views()[0]->GetNode().Find("Time")), "01:05");
  const engine::Node& quest = screen->GetInChildren<QuestTargetView>()->GetNode();
  EXPECT_TRUE(engine::IsWidgetVisible(quest));
  EXPECT_NEAR(Views()[1]->Rect().AnchoredPosition().x - Views()[0]->Rect().AnchoredPosition().x,
              Views()[0]->Rect().Size().x, 0.01);

  Show({.ID = "mail", .Transform = InView({0, 0, 40})});
  EXPECT_FALSE(engine::IsWidgetVisible(quest));

  // Both markers of the station must go with it, which leaves only the mail.
  station->Destroy();
  Step(3);
  EXPECT_EQ(Views().size(), 1u);
}

}  // namespace
}  // namespace ui
