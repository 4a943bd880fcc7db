/*
 * Exercises travel points, the menu they open, a time shift and the map screen in a running level.
 * Tests that need menus enter the level with a menu host, raise an event on the bus and then read
 * what the host has opened. Widgets are found by their path below the world's root, so these tests
 * depend on the node names in the screen assets. The steps between an act and a check give nodes
 * time to start and motions time to come to rest.
 */
#include "engine/platform/window/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/widget.h"
#include "game/core/event_bus.h"
#include "game/events/menu_handlers.h"
#include "game/events/object_menu_handlers.h"
#include "game/objects/travel/fast_travel.h"
#include "game/ui/host/ui_manager.h"
#include "game/ui/kit/widgets/location_view.h"
#include "game/ui/menus/map/map_location_view.h"
#include "game/ui/menus/map/map_view.h"
#include "game/ui/world_menus/travel/fast_travel_menu.h"
#include "game/world/locations/location_data.h"
#include "tests/game/world/level_test.h"

namespace tests {
namespace {

using core::EventBus;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

/// In a place that the map does not show.
class TravelTest : public LevelTest {
 protected:
  // Adds a host only when entering has left none, so that the menus counted are those of a single
  // host.
  void EnterWithMenus() {
    Enter();
    if (!Host()) engine::LoadAsset<engine::Node>("templates/menu_host")->Instantiate();
  }

  static Ref<ui::UIManager> Host() { return engine::FindComponent<ui::UIManager>(); }
  static Ref<player::PlayerController> Player() {
    return player::PlayerManager::GetPlayerController();
  }

  // Placing a point also leaves a record for the place, on which the tests of saving and of the
  // locked entry rely.
  static Ref<objects::FastTravel> PutPoint(Vector3 position) {
    const auto point = engine::Instantiate(
        engine::LoadAsset<objects::FastTravel>("templates/objects/travel_point"), position,
        engine::Quaternion());
    point->Spawn();
    return point;
  }

  Ref<ui::MapView> OpenMap() {
    EventBus::RaiseEvent(&events::IMapUIHandler::ShowMap);
    StepSeconds(1);
    return engine::FindComponent<ui::MapView>();
  }

  engine::Node& At(std::string_view path) { return *world.Root().Find(path); }
  Vector2 PlaceOf(std::string_view path) {
    return At(path).Get<engine::Widget>()->AnchoredPosition();
  }

  /// Where the picture has come to rest after that many drag events.
  Vector2 Pan(ui::MapView& map, Vector2 by, int times = 1) {
    map.OnBeginDrag({});
    // Each event gives the whole distance from the start of the drag, not from the event before:
    // with `by` at {1, 0}, the thousandth stands at x = 1000.
    for (int event = 1; event <= times; ++event) map.OnDrag({.position = by * float(event)});
    StepSeconds(1);
    return PlaceOf("MapView/Map");
  }
};

TEST_F(TravelTest, APointOpensWithinItsRadiusInAllThreeAxesAndIsSavedSo) {
  Enter();
  const Vector3 feet = Player()->GetNode().Position();
  // The offsets are about 5.04 and 4.96 long, on either side of a radius of 5. Both points are
  // only 3 away along the ground, so a test that left out the height would open both.
  const auto far = PutPoint(feet + Vector3(3, 4.05f, 0));
  const auto near = PutPoint(feet + Vector3(3, 3.95f, 0));
  Step(2);
  EXPECT_FALSE(far->IsOpen());

  // The near point was placed last, so the last record is its own. The position saved is that of
  // its Arrival child, not of the point itself.
  const core::LocationObject record = Locations().ViewObjects(kPlace).back();
  EXPECT_EQ(record.TypeObject, core::TypeObject::Travel);
  EXPECT_TRUE(record.IsFinished);
  EXPECT_EQ(record.AdditivePosition, near->GetNode().Find("Arrival")->Position());
}

TEST_F(TravelTest, ThePointsOwnMenuOpensOnceAndClosesAgain) {
  EnterWithMenus();
  const auto point = PutPoint({20, 0, 0});
  // The second call is for the same point and must not open another menu, so the count stays at 2.
  for (int call = 0; call < 2; ++call) {
    EventBus::RaiseEvent(&events::IFastTravelUIHandler::ShowFastTravel, point, Player(),
                         ui::FastTravelMenu::Locations(), Vector3(0, 2, -4), Vector3(0, 2, -4));
  }
  EXPECT_EQ(Host()->CountOpenMenus(), 2) << "with the HUD";
  Host()->GetActiveMenu<ui::FastTravelMenu>()->Exit();
  EXPECT_EQ(Host()->CountOpenMenus(), 1);
}

TEST_F(TravelTest, AMenusCameraShowsTheFrontUnlessSomethingIsInTheWay) {
  EnterWithMenus();
  const engine::Node& camera = engine::Camera::Main()->GetNode();
  const auto cameraPlace = [&](Ref<objects::FastTravel> point) {
    EventBus::RaiseEvent(&events::IFastTravelUIHandler::ShowFastTravel, point, Player(),
                         ui::FastTravelMenu::Locations(), Vector3(0, 2, -5), Vector3(0, 2, -4));
    StepSeconds(2);
    // The place is read while the menu is still open; Exit and the two steps then clear the way
    // for the next call.
    const Vector3 place = camera.Position();
    Host()->GetActiveMenu<ui::FastTravelMenu>()->Exit();
    Step(2);
    return place;
  };

  const auto point = PutPoint({2, 0, 0});
  // The quarter turn lays the point's local z axis along world x. From x = 2, the offset with z =
  // -5 leads to x = -3 and the one with z = -4 to x = -2, so only the first passes the bound
  // below.
  point->GetNode().SetRotation(engine::Euler(0, 90, 0));
  EXPECT_LT(cameraPlace(point).x, -2.5f);

  // The wall is 1 thick about x = -1.5 and so ends at x = -1. The camera must stay on the point's
  // side of it.
  Box("Wall", {-1.5f, 2, 0}, {1, 4, 40});
  EXPECT_GT(cameraPlace(point).x, -1);
}

TEST_F(TravelTest, AnEntryForAPlaceIsLockedUntilThePlayerHasBeenThere) {
  Enter();
  engine::LoadAsset<engine::Node>("screens/FastTravelMenu")->Instantiate();
  engine::Node& entry = At("FastTravelMenu/Location");
  entry.SetActive(true);

  int moves = 0;
  // The first pass runs without a record of the place, and the point put down at its end unlocks
  // the entry for the second. Expecting exactly one move also catches a second Init that would add
  // its callback to the first one's.
  for (const bool isLocked : {true, false}) {
    entry.Get<ui::LocationView>()->Init(Place(), [&](Ref<world::LocationData>) { ++moves; });
    entry.Get<engine::Button>()->onClick();
    EXPECT_EQ(entry.Find("Lock")->IsActiveSelf(), isLocked);
    EXPECT_EQ(moves, isLocked ? 0 : 1);
    PutPoint({20, 0, 0});  // A place counts as visited once it has a record.
  }
}

TEST_F(TravelTest, AScenesEventPlaysAShortTimeShiftThatLeadsNowhere) {
  EnterWithMenus();
  Add("lever", R"("name": "Lever", "components": [{"$type": "TimeShiftObject"}, {"$type": "Widget"},
      {"$type": "Button", "onClick": [{"target": {"$ref": "."}, "action": "Show"}]}])");
  engine::Instantiate(engine::LoadAsset<engine::Button>("lever"))->onClick();
  EXPECT_EQ(Host()->CountOpenMenus(), 2) << "with the HUD";
  // Nobody touches the menu here: it has to close by itself, and the scene must still be the same
  // afterwards.
  EXPECT_TRUE(StepUntil([&] { return Host()->CountOpenMenus() == 1; }, 30));
  EXPECT_EQ(world.SceneName(), "Place");
}

TEST_F(TravelTest, APlaceOffTheMapIsShownWhereItsWayOutLeads) {
  // This transition is the only link that the test gives the place to the map, so the player's
  // marker has to stand among Millbrook's targets.
  Add("place", R"("$type": "LocationData", "locationID": 70, "sceneName": "Place", "transitions": [
      {"nextLocation": "locations/millbrook/location", "position": [16, 0, 5]}])");
  EnterWithMenus();
  OpenMap();
  // Millbrook is drawn a quarter turn round, and six times as large.
  EXPECT_LT(glm::distance(PlaceOf("Millbrook/Targets/PlayerMarker"), Vector2(-30, 60)), 0.01f);
  // The picture is shifted by the opposite of Millbrook's own offset, which brings the town to the
  // middle in height.
  EXPECT_NEAR(PlaceOf("MapView/Map").y, -PlaceOf("Map/Millbrook").y, 0.01f);
}

TEST_F(TravelTest, TheMapPansByStepsAndZoomsWithinLimits) {
  EnterWithMenus();
  ui::MapView& map = *OpenMap();
  EXPECT_FALSE(engine::IsWidgetVisible(At("PlayerMarker")));

  // The size of a drag does not matter, only that there was an event: 3 units give one step, and
  // 300 units in one event add just one more.
  const float step = Pan(map, {3, 0}).x;
  EXPECT_GT(step, 3);
  EXPECT_NEAR(Pan(map, {300, 0}).x, 2 * step, 0.01f);
  // No further than keeps the sheet over the whole screen.
  const float reach =
      (At("MapView/Map").Get<engine::Widget>()->Size().x - engine::ScreenSize().x) / 2;
  EXPECT_NEAR(Pan(map, {1, 0}, 1000).x, reach, 0.01f);

  // The entries build on each other from a scale of 1. A notch is worth 0.1, added to the picture
  // and taken from the markers, and each has its own limits. After 20 more notches the picture
  // stops at 2 and the markers at 0.4, so one notch back gives 1.9 and 0.5.
  const struct {
    float notches, picture, markers;
  } zooms[] = {{5, 1.5f, 0.5f}, {20, 2, 0.4f}, {-1, 1.9f, 0.5f}, {-40, 0.4f, 2}};
  for (const auto& zoom : zooms) {
    map.OnScroll({0, zoom.notches});
    EXPECT_FLOAT_EQ(At("MapView/Map").LocalScale().x, zoom.picture);
    EXPECT_FLOAT_EQ(At("Millbrook/TravelMarker").LocalScale().x, zoom.markers);
  }
  StepSeconds(1);
  // The offset shrinks with the picture: what was `reach` at scale 1 is 0.4 of it now.
  EXPECT_NEAR(PlaceOf("MapView/Map").x, reach * 0.4f, 0.01f);
}

TEST_F(TravelTest, OnAScreenTallerThanTheMapItStartsOverAllOfIt) {
  // The size is set before the menus exist, so that the map opens with it.
  engine::GetSystem<engine::Screen>().SetPixelSize({720, 1280});
  EnterWithMenus();
  ui::MapView& map = *OpenMap();
  const Vector2 sheet = At("MapView/Map").Get<engine::Widget>()->Size();
  const float scale = engine::ScreenSize().y / sheet.y;
  EXPECT_GT(scale, 1);
  EXPECT_FLOAT_EQ(At("MapView/Map").LocalScale().x, scale);
  EXPECT_NEAR(Pan(map, {0, 1}, 1000).y, 0, 0.01f) << "the sheet is as high as the screen";
  // Sideways the enlarged sheet is still wider than the screen, and half of the surplus lies on
  // each side.
  EXPECT_NEAR(Pan(map, {1, 0}, 1000).x, (sheet.x * scale - engine::ScreenSize().x) / 2, 0.01f);
}

}  // namespace
}  // namespace tests
