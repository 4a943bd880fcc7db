/*
 * Tests the garden mode from the touch pad up to whole plots. The pad turns pointer events into
 * clicks, strokes and zoom, and is tested alone first, as is the rule that snaps a cell to a plot.
 * The remaining tests open the real screen over a small zone, choose a tool, and touch points of
 * the ground that are turned into screen positions for the pad. Results are read from the plots,
 * the bag, the labels, the grid and the saved records.
 */
#include "game/ui/world_menus/garden/garden_menu.h"

#include "engine/platform/window/input.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "game/core/event_bus.h"
#include "game/core/utility.h"
#include "game/events/message_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/garden/mini_gardended_object.h"
#include "game/objects/grid/level_grid.h"
#include "game/objects/orders/random_quest_object.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_controller.h"
#include "game/player/player_manager.h"
#include "game/ui/kit/cells/fuel_view.h"
#include "game/ui/world_menus/garden/garden_tools.h"
#include "game/ui/world_menus/garden/movepad_double_click.h"
#include "game/ui/world_menus/garden/shovel_garden_button.h"
#include "tests/game/world/level_test.h"

namespace tests {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using objects::MiniGardendedObject;

// The touch pad

struct Touch {
  // The defaults stand for the first finger at the origin, so {Touch::Down} alone is a complete
  // event.
  enum Kind { Down, Drag, Up } kind;
  int id = 0;
  Vector2 at;
};

struct PadCase {
  std::string name;
  // Played in order on a fresh pad; the two numbers below are the totals at the end, not per
  // event.
  std::vector<Touch> touches;
  int clicks;
  int dragClicks;
};

TEST(MovepadDoubleClickTest, TapsAndStrokesWithOneFingerOnly) {
  // Mouse buttons reach the pad as pointer ids, so one table covers them and fingers: the left
  // button acts like a finger and the right one is ignored.
  constexpr int kRight = engine::kRightMouseButton;
  constexpr int kLeft = engine::kLeftMouseButton;
  // In the case with a second finger, the first press and drag give one click and one drag click.
  // Then nothing counts until both fingers are up, and the last press and drag bring the totals to
  // 2 and 2. In the case with a third finger the first never lifts, yet its click counts, so a
  // click does not wait for the lift.
  const std::vector<PadCase> cases = {
      {"a tap", {{Touch::Down}, {Touch::Up}}, 1, 0},
      {"a stroke",
       {{Touch::Down}, {Touch::Drag, 0, {5, 0}}, {Touch::Drag, 0, {9, 0}}, {Touch::Up}},
       1,
       2},
      {"a second finger stops the stroke, until both have lifted",
       {{Touch::Down},
        {Touch::Drag},
        {Touch::Down, 1},
        {Touch::Drag},
        {Touch::Up},
        {Touch::Drag, 1},
        {Touch::Up, 1},
        {Touch::Down},
        {Touch::Drag}},
       2,
       2},
      {"a third finger changes nothing",
       {{Touch::Down}, {Touch::Down, 2}, {Touch::Drag}, {Touch::Up, 2}, {Touch::Drag}},
       1,
       2},
      {"the right button",
       {{Touch::Down, kRight}, {Touch::Drag, kRight}, {Touch::Up, kRight}},
       0,
       0},
      {"the left button", {{Touch::Down, kLeft}, {Touch::Drag, kLeft}, {Touch::Up, kLeft}}, 1, 1},
  };

  engine::World world;
  for (const PadCase& each : cases) {
    SCOPED_TRACE(each.name);
    const auto pad = Node::Create("Pad")->Add<ui::MovepadDoubleClick>();
    int clicks = 0, dragClicks = 0;
    pad->OnPointerClick.Add(&*pad, [&](Vector2) { ++clicks; });
    pad->OnDragClick.Add(&*pad, [&](Vector2) { ++dragClicks; });
    for (const Touch& touch : each.touches) {
      const engine::PointerEvent event{.pointerId = touch.id, .position = touch.at};
      if (touch.kind == Touch::Down) pad->OnPointerDown(event);
      if (touch.kind == Touch::Drag) pad->OnDrag(event);
      if (touch.kind == Touch::Up) pad->OnPointerUp(event);
    }
    EXPECT_EQ(clicks, each.clicks);
    EXPECT_EQ(dragClicks, each.dragClicks);
    // Some cases end with a finger still down, so the pad must not live on into the next one.
    pad->GetNode().DestroyNow();
  }
}

TEST(MovepadDoubleClickTest, TwoFingersPinchAsTheWheelTurns) {
  engine::World world;
  const auto pad = Node::Create("Pad")->Add<ui::MovepadDoubleClick>();
  // Reads the scroll of one frame: a turn of the wheel counts in the frame after it is pushed and
  // is back to zero in the next.
  const auto frame = [&] {
    world.Step(1.0 / 60);
    return pad->ScrollDelta();
  };
  EXPECT_EQ(frame(), 0);

  engine::GetInput().Push(engine::WheelInput{.delta = {0, 2}});
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(frame(), 0);

  // The fingers start 100 apart. Spreading to 220 adds 120 and must give 2, so 60 units count as
  // one notch; closing from 220 to 160 then gives -1.
  pad->OnPointerDown({.pointerId = 0, .position = {100, 100}});
  pad->OnPointerDown({.pointerId = 1, .position = {200, 100}});
  pad->OnDrag({.pointerId = 1, .position = {320, 100}});  // Spread, as the wheel turns away.
  EXPECT_EQ(frame(), 2);
  pad->OnDrag({.pointerId = 0, .position = {160, 100}});
  EXPECT_EQ(frame(), -1);
}

// Plots lie on a lattice of two cells

TEST(ShovelGardenButtonTest, SnapsEachCellToTheFirstOfItsPair) {
  struct Case {
    float cell, plot;
  };
  // Cells 3.5 and 4.5 form one pair, so both give 3.5, and 0.5 goes down to -0.5 across the
  // origin. The height of 2 passes through unchanged.
  for (const Case& each : {Case{3.5f, 3.5f}, Case{4.5f, 3.5f}, Case{-0.5f, -0.5f},
                           Case{-1.5f, -1.5f}, Case{0.5f, -0.5f}, Case{1.5f, 1.5f}}) {
    SCOPED_TRACE(each.cell);
    EXPECT_EQ(ui::ShovelGardenButton::SnapToPlot({each.cell, 2, each.cell}),
              Vector3(each.plot, 2, each.plot));
  }
}

// The garden mode

class MessageRecorder : public engine::Object, public events::IMessageUIHandler {
 public:
  // The panel overloads record their key in the order of the calls, whichever overload the game
  // picks, so a test can compare the whole list.
  void ShowMessagePanel(std::string_view key) override { keys.emplace_back(key); }
  void ShowMessagePanel(std::string_view key, std::function<void()> /*yes*/,
                        std::function<void()> /*no*/) override {
    keys.emplace_back(key);
  }
  void ShowMessagePanel(std::string_view key, std::function<void()> /*yes*/,
                        std::function<void()> /*no*/,
                        const std::vector<std::string>& /*arguments*/) override {
    keys.emplace_back(key);
  }
  // Also keeps the callback, so a test can call it in place of the player's press on the panel's
  // button.
  void ShowMessagePanel(std::string_view key, std::function<void()> find) override {
    keys.emplace_back(key);
    finds.push_back(std::move(find));
  }
  void ShowMessagePanelSuccess(std::string_view key,
                               const std::vector<std::string>& /*arguments*/) override {
    keys.emplace_back(key);
  }
  void ShowMessagePanelError(std::string_view key) override { keys.emplace_back(key); }
  // These calls leave no trace, so the list of keys holds panels alone.
  void ShowMessage(std::string_view /*key*/) override {}
  void CloseMessage(std::string_view /*key*/) override {}
  void CloseMessagePanel() override {}

  std::vector<std::string> keys;
  // Not parallel to keys: only the overload with a single callback adds an entry here.
  std::vector<std::function<void()>> finds;
};

/// The real screen over a garden zone of 12 by 12 round the origin, which allows two plots at the
/// farm's first level and none at the second.
class GardenMenuTest : public LevelTest {
 protected:
  GardenMenuTest() {
    // The data has to be there before the level is entered, since the zone refers to it by name.
    Add("garden", R"("$type": "BuildZoneData", "isGarden": true, "garden": "objects/garden_plot",
        "upgradeGardens": [{"Level": 0, "MaxCountGarden": 2}, {"Level": 1, "MaxCountGarden": 0}],
        "buildTypes": [{"icon": "ui/glyphs/leaf", "builds": ["objects/well"]}])");
    // The box is centred on the origin, so its edges lie 6 away on both axes.
    Enter(R"({"name": "Garden", "components": [
        {"$type": "BoxCollider", "isTrigger": true, "size": [12, 4, 12]},
        {"$type": "BuildZone", "data": "garden"}]})");
    engine::LoadAsset<Node>("templates/menu_host")->Instantiate();
    board = Node::Create("Board")->Add<objects::RandomQuestObject>();
    board->Spawn();
    // Makes the zones look again at who stands inside them, so the garden is the player's current
    // zone before the mode is opened.
    objects::BuildZone::UpdateTriggerEnter();
    core::EventBus::Subscribe(&messages);
    Step(2);
  }

  Ref<Node> Part(const std::string& path) { return world.Root().Find(path); }
  bool IsShown(const std::string& path) { return Part(path) && Part(path)->IsActive(); }
  std::string Text(const std::string& path) { return Part(path)->Get<engine::Label>()->Text(); }
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  void Press(const std::string& path) {
    ASSERT_TRUE(IsShown(path)) << path;
    Part(path)->Get<engine::Button>()->onClick();
    Step(3);
  }
  // Null while the garden mode is closed, which the tests use to tell whether it was left.
  Ref<ui::GardenMenu> Menu() { return engine::FindComponent<ui::GardenMenu>(); }

  void Open() {
    player::InputManager::Instance()->OnClickGarden();
    Step(3);
    ASSERT_TRUE(Menu());
  }
  /// Touches the ground at a point of the world, from the camera's side.
  void TouchGround(Vector3 point, bool isStroke = false) {
    // The pad works in screen positions, so the point goes through the camera first. A stroke
    // sends only a drag, so it must follow a press that has not been lifted.
    const auto pad = Part("Movepad")->Get<ui::MovepadDoubleClick>();
    const Vector2 at = core::Utility::WorldToScreenPosition(point);
    if (isStroke) {
      pad->OnDrag({.pointerId = 0, .position = at});
    } else {
      pad->OnPointerDown({.pointerId = 0, .position = at});
    }
    Step();
  }
  // Ends the gesture. Leave it out and the pad still holds finger 0 when the next press arrives.
  // The position does not matter here.
  void Lift() {
    Part("Movepad")->Get<ui::MovepadDoubleClick>()->OnPointerUp({.pointerId = 0});
    Step();
  }

  // Includes a plot that still waits to be kept, not only those that count towards the zone's
  // limit.
  static std::vector<Ref<MiniGardendedObject>> Plots() {
    return objects::InteractiveObject::AllOf<MiniGardendedObject>();
  }

  Ref<objects::RandomQuestObject> board;
  MessageRecorder messages;
};

TEST_F(GardenMenuTest, OpensWithNoToolAndASecondTapPutsAToolDown) {
  Open();
  EXPECT_FALSE(Menu()->CurrentGardenButton());
  EXPECT_EQ(Text("Plots/Count"), "0/2");
  EXPECT_FALSE(engine::IsWidgetVisible(*Part("QuestsView")));

  Press("Water/Button");
  EXPECT_EQ(Menu()->CurrentGardenButton()->GetNode().Name(), "Water");
  EXPECT_TRUE(IsShown("Water/Button/Selected"));
  Press("Seed/Button");
  EXPECT_FALSE(IsShown("Water/Button/Selected"));
  // A second press on the chosen tool puts it down, while a press on another tool, as above, swaps
  // the two.
  Press("Seed/Button");
  EXPECT_FALSE(Menu()->CurrentGardenButton());
  EXPECT_FALSE(IsShown("Seed/Button/Selected"));
}

TEST_F(GardenMenuTest, TheTargetKeepsToTheZoneAndTheZoomToItsRange) {
  Open();
  player::InputManager::SetJoysticMovement({1, 1});
  StepSeconds(4);
  player::InputManager::SetJoysticMovement({});
  const Vector3 target = Part("Target")->Position();
  // The zone ends at 6, with a little room for rounding. Only one axis has to reach the edge,
  // because the joystick's diagonal need not be the world's.
  EXPECT_LE(std::abs(target.x), 6.001f);
  EXPECT_LE(std::abs(target.z), 6.001f);
  EXPECT_TRUE(std::abs(target.x) > 5.9f || std::abs(target.z) > 5.9f);

  // Forty notches go far past the range either way, so the zoom must stop at 5 or -5.
  for (const float notches : {40.0f, -40.0f}) {
    engine::GetInput().Push(engine::WheelInput{.delta = {0, notches}});
    Step(2);
    EXPECT_EQ(std::abs(Menu()->CurrentScroll()), 5);
  }
}

TEST_F(GardenMenuTest, APlotCountsOnceItIsKeptAndNotAfterTheModeIsLeft) {
  // Taken before any plot exists, so later counts show just what the plots add.
  const std::size_t records = SavedIDs().size();  // The board's.
  Open();
  Press("Shovel/Button");
  TouchGround({3, 0, 3});
  Lift();
  // The plot takes some time to appear with its buttons, so this waits up to two seconds instead
  // of a fixed number of steps.
  ASSERT_TRUE(StepUntil([&] { return IsShown("SetDown"); }, 2));
  TouchGround({-3, 0, -3});  // One waits already.
  Lift();
  EXPECT_EQ(Plots().size(), 1u);
  Press("SetDown/Keep");
  EXPECT_FALSE(IsShown("SetDown"));
  EXPECT_EQ(Text("Plots/Count"), "1/2");
  EXPECT_THAT(Plots().front()->GetNode().Position(), IsNear(Vector3(3.5f, 0, 3.5f), 0.05f));
  // A plot covers two cells each way: around its centre at 3.5 the cells at 3 and 4 are taken, and
  // the one at 5 stays free.
  for (const Vector3& cell : {Vector3(3, 0, 3), Vector3(4, 0, 4)}) {
    EXPECT_FALSE(world::LevelManager::Grid()->CellIsFree(cell));
  }
  EXPECT_TRUE(world::LevelManager::Grid()->CellIsFree({5, 0, 5}));
  // Keeping the plot adds its record. The second plot is never kept, so this number must stay the
  // same after the exit.
  EXPECT_EQ(SavedIDs().size(), records + 1);

  TouchGround({-3, 0, -3});
  Lift();
  ASSERT_TRUE(StepUntil([&] { return IsShown("SetDown"); }, 2));
  Press("GardenMenu/Exit");  // Back to the build menu, without the new plot.
  EXPECT_TRUE(IsShown("BuildMenu/Garden"));
  Step(2);
  EXPECT_EQ(Plots().size(), 1u);
  EXPECT_EQ(SavedIDs().size(), records + 1);
  // The dropped plot must also give its cells back to the grid, or nothing could be built there
  // later.
  EXPECT_TRUE(world::LevelManager::Grid()->CellIsFree({-2, 0, -2}));
}

TEST_F(GardenMenuTest, TheToolsSowWaterFeedRipenHarvestAndClearAPlot) {
  Carried().AddItem(Stack("carrot_seeds", 3));
  Carried().AddItem(Stack("water", 2));
  Carried().AddItem(Stack("compost", 1));
  // Brings the crystals to exactly 50 whatever the player starts with, so the price of the boost
  // can be checked to the crystal.
  Carried().AddCrystal(50 - Carried().GetCountCrystal());
  Open();
  Press("Shovel/Button");
  TouchGround({3, 0, 3});
  Lift();
  ASSERT_TRUE(StepUntil([&] { return IsShown("SetDown"); }, 2));
  Press("SetDown/Keep");
  const Ref<MiniGardendedObject> plot = Plots().front();
  // Read after the plot is kept, so its record is included and removing the plot must lower the
  // number by one.
  const std::size_t records = SavedIDs().size();
  const Vector3 cell{3, 0, 3};

  // No tool: a tap on an empty plot shows its panel, and the next tap on the ground hides it.
  Press("Shovel/Button");
  TouchGround(cell);
  Lift();
  EXPECT_TRUE(IsShown("PlotPanel"));
  EXPECT_TRUE(IsShown("PlotPanel/Remove"));
  TouchGround({-4.5f, 0, -4.5f});
  Lift();
  EXPECT_FALSE(IsShown("PlotPanel"));

  // A stroke sows on each cell that it passes, while seeds last.
  Press("Seed/Button");
  EXPECT_EQ(Text("Seed/CountText"), "3");
  // The press sows the first cell and the stroke the second: two plants from three seeds, with one
  // left on the counter.
  TouchGround(cell);
  TouchGround({4, 0, 3}, true);
  Lift();
  EXPECT_EQ(plot->CurrentGrows().size(), 2u);
  EXPECT_EQ(Text("Seed/CountText"), "1");

  Press("Water/Button");
  TouchGround(cell);
  TouchGround({4, 0, 4}, true);
  TouchGround(cell, true);  // None is left for this one.
  Lift();
  EXPECT_EQ(plot->WaterInventory().GetCount(Stack("water").ID()), 2);
  EXPECT_EQ(CountOf("water"), 0);
  EXPECT_EQ(Text("Water/CountText"), "0");

  Press("Fertilizer/Button");
  TouchGround(cell);
  Lift();
  EXPECT_EQ(plot->FertilizerInentory().GetCount(Stack("compost").ID()), 1);

  // Delete leaves a plot with plants alone.
  Press("Delete/Button");
  // The plot has plants now, so the tool must refuse it. The same tap near the end, on an emptied
  // plot, removes it.
  TouchGround(cell);
  Lift();
  EXPECT_FALSE(plot->IsDead());

  // Read before the boost, because a plot that no longer grows has nothing left to price.
  const int price = plot->GetPriceBoost();
  ASSERT_GT(price, 0);
  Press("Boost/Button");
  TouchGround(cell);
  Lift();
  EXPECT_FALSE(plot->IsGrowing());
  EXPECT_EQ(Carried().GetCountCrystal(), 50 - price);

  // Look harvests a ripe plot instead of showing it.
  Press("Info/Button");
  TouchGround(cell);
  Lift();
  EXPECT_FALSE(IsShown("PlotPanel"));
  EXPECT_GT(CountOf("carrot"), 0);
  EXPECT_TRUE(StepUntil([&] { return plot->IsEmpty(); }, 3));  // Once the plants have gone.

  Press("Delete/Button");
  TouchGround(cell);
  Lift();
  // The plot is dead and off the count at once, but its object stays a while. The reference turns
  // false only when it is destroyed, so that gets a wait of its own.
  EXPECT_TRUE(plot->IsDead());
  EXPECT_EQ(Text("Plots/Count"), "0/2");
  EXPECT_TRUE(StepUntil([&] { return !plot; }, 5));
  EXPECT_EQ(SavedIDs().size(), records - 1);
}

TEST_F(GardenMenuTest, ThePanelShowsTheFertilizerOfThePlotOpenNowEvenAfterAnotherHasGone) {
  Carried().AddItem(Stack("compost", 1));
  Open();
  Press("Shovel/Button");
  for (const Vector3& at : {Vector3(3, 0, 3), Vector3(-3, 0, -3)}) {
    TouchGround(at);
    Lift();
    ASSERT_TRUE(StepUntil([&] { return IsShown("SetDown"); }, 2));
    Press("SetDown/Keep");
  }
  ASSERT_EQ(Plots().size(), 2u);
  // Picks the plot on the negative side by its position, since the order in the list is not
  // promised: index 0 if the first lies there, otherwise 1.
  const Ref<MiniGardendedObject> fed = Plots()[Plots()[0]->GetNode().Position().x < 0 ? 0 : 1];
  Press("Fertilizer/Button");
  TouchGround({-3, 0, -3});
  Lift();
  ASSERT_EQ(fed->FertilizerInentory().GetCount(Stack("compost").ID()), 1);
  // The most that one cell holds. The label shows the count held over this number, so the test
  // does not fix the tuning.
  const int room = fed->FertilizerInentory().Slots()[0]->MaxCount();

  // The other plot's panel first; then it goes, and the fed one's panel shows its own compost.
  const auto cell = [&] {
    // Finds the cell at the moment of the tap, when the panel already shows the second plot.
    return Part("PlotPanel/PlotFertilizer/Cells/Cell1")->Get<ui::FuelView>();
  };
  Press("Info/Button");
  TouchGround({3, 0, 3});
  Lift();
  ASSERT_TRUE(IsShown("PlotPanel/Remove"));
  EXPECT_EQ(Text("PlotPanel/PlotFertilizer/Cells/Cell1/CountText"), fmt::format("0/{}", room));
  Press("PlotPanel/Remove");
  // The list must shrink to the fed plot before its panel opens; otherwise the test would not
  // cover a panel whose earlier plot has been destroyed.
  ASSERT_TRUE(StepUntil([&] { return Plots().size() == 1; }, 5));
  TouchGround({-3, 0, -3});
  Lift();
  ASSERT_TRUE(IsShown("PlotPanel"));
  EXPECT_EQ(Text("PlotPanel/PlotFertilizer/Cells/Cell1/CountText"), fmt::format("1/{}", room));

  // A tap hands the compost back, rather than reaching for the slot of the plot that has gone.
  cell()->OnPointerClick({});
  Step(3);
  EXPECT_EQ(fed->FertilizerInentory().GetCount(Stack("compost").ID()), 0);
  EXPECT_EQ(CountOf("compost"), 1);
}

TEST_F(GardenMenuTest, ThePanelBoostsPlantByPlantAndClosesWhenNoneGrows) {
  Carried().AddItem(Stack("carrot_seeds", 2));
  Carried().AddCrystal(50 - Carried().GetCountCrystal());
  Open();
  Press("Shovel/Button");
  TouchGround({3, 0, 3});
  Lift();
  ASSERT_TRUE(StepUntil([&] { return IsShown("SetDown"); }, 2));
  Press("SetDown/Keep");
  Press("Seed/Button");
  TouchGround({3, 0, 3});
  TouchGround({4, 0, 4}, true);
  Lift();
  // Puts the seeds down, so that the next tap opens the panel instead of sowing.
  Press("Seed/Button");
  TouchGround({3, 0, 3});
  Lift();
  ASSERT_TRUE(IsShown("PlotPanel"));
  // Only an empty plot can be removed, and this one has two plants, which also explains the two
  // boost buttons.
  EXPECT_FALSE(IsShown("PlotPanel/Remove"));
  EXPECT_TRUE(IsShown("BoostPlant2"));
  EXPECT_FALSE(IsShown("BoostPlant3"));

  // The buttons keep their numbers: after the first plant is boosted its button goes, and the
  // second is still BoostPlant2.
  Press("BoostPlant1");
  EXPECT_TRUE(IsShown("PlotPanel"));
  EXPECT_FALSE(IsShown("BoostPlant1"));
  Press("BoostPlant2");
  EXPECT_FALSE(IsShown("PlotPanel"));
  EXPECT_LT(Carried().GetCountCrystal(), 50);
}

TEST_F(GardenMenuTest, AFullZoneOffersTheBoardsUpgradeOnce) {
  // Moves the board to level 1, where the zone's data allows no plots, so the limit is reached
  // before the first one.
  board->Upgrade(1);
  Open();
  EXPECT_EQ(Text("Plots/Count"), "0/0");
  Press("Shovel/Button");
  // A press and a stroke over a full zone belong to one gesture and must raise the message once,
  // not once for each cell.
  TouchGround({2.5f, 0, 2.5f});
  TouchGround({-1.5f, 0, 2.5f}, true);
  Lift();
  EXPECT_EQ(messages.keys, std::vector<std::string>{"NeedUpgradeGarden"});
  EXPECT_TRUE(Plots().empty());

  // Plays the player's answer to the message. It must leave the garden mode and bring the normal
  // controls back.
  messages.finds.front()();
  Step(3);
  EXPECT_FALSE(Menu());
  EXPECT_TRUE(IsShown("Joystick"));
}

TEST_F(GardenMenuTest, AStrokeWithNothingHeldSaysSoOnceAGesture) {
  Open();
  Press("Water/Button");
  EXPECT_EQ(Text("Water/CountText"), "0");
  TouchGround({0.5f, 0, 0.5f});
  // With the press before them, these strokes pass four cells without water, yet only one message
  // is due. The next gesture may say it again, which makes two in all.
  for (const float x : {1.5f, 2.5f, 3.5f}) TouchGround({x, 0, 0.5f}, true);
  Lift();
  EXPECT_EQ(messages.keys, std::vector<std::string>{"NoWater"});
  TouchGround({0.5f, 0, 0.5f});
  Lift();
  EXPECT_EQ(messages.keys.size(), 2u);
}

}  // namespace
}  // namespace tests
