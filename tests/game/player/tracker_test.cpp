#include "game/player/tracker.h"

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "game/core/event_bus.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/build_collider.h"
#include "tests/support/physics_test.h"
#include "tools/content/navigation/grid_bake.h"
#include "tools/content/navigation/scenery.h"

namespace player {
namespace {

using core::EventBus;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using events::ITrakerHandler;
using tests::IsNear;

/// A player at the origin on open ground, with the tracker under it as the player's template has.
class TrackerTest : public tests::PhysicsTest {
 protected:
  TrackerTest() {
    Floor(60);
    player = Spawn(R"({"name": "Player", "children": [{"name": "Tracker",
        "components": [{"$type": "Tracker", "arrow": {"$ref": "Arrow"}}],
        "children": [{"name": "Arrow", "position": [0, 0, 0.85]}]}]})");
    tracker = world.Root().Find("Tracker")->Get<Tracker>();
    arrow = world.Root().Find("Arrow");
    Step();
  }

  /// A navigation mesh of what stands in the world now.
  void Bake() {
    auto& assets = engine::GetSystem<engine::Assets>();
    const auto scenery = content::CollectScenery(world.Root(), engine::kAllLayers);
    assets.AddFile("grid", content::BakeNavGrid(scenery, {}).ToBytes());
    assets.AddJson("mesh", R"({"$type": "NavMesh", "file": "grid"})");
    assets.AddJson("surface", R"({"components": [{"$type": "NavMeshSurface", "mesh": "mesh"}]})");
    engine::LoadAsset<Node>("surface")->Instantiate();
  }

  static void Track(Ref<Node> target) {
    EventBus::RaiseEvent<ITrakerHandler>([&](ITrakerHandler& handler) { handler.OnShow(target); });
  }
  static void Track(Ref<objects::BuildZone> zone) {
    EventBus::RaiseEvent<ITrakerHandler>([&](ITrakerHandler& handler) { handler.OnShow(zone); });
  }
  static Ref<Node> Goal(Vector3 position) {
    const Ref<Node> goal = Node::Create("Goal");
    goal->SetPosition(position);
    return goal;
  }
  /// Where the arrow points, on the ground.
  Vector3 Heading() const { return glm::normalize(engine::Flat(tracker->GetNode().Forward())); }

  Ref<Node> player;
  Ref<Tracker> tracker;
  Ref<Node> arrow;
};

TEST_F(TrackerTest, ItLeavesThePlayerButKeepsToTheirFeet) {
  EXPECT_FALSE(tracker->GetNode().IsWithin(*player));
  EXPECT_FALSE(arrow->IsActiveSelf());

  // Turning the player turns nothing of the arrow's; moving them takes it along.
  player->SetRotation(engine::Euler(0, 90, 0));
  player->SetPosition({3, 0, -2});
  Step();
  EXPECT_THAT(tracker->GetNode().Position(), IsNear(Vector3(3, 0, -2), 1e-4f));
  EXPECT_THAT(Heading(), IsNear(engine::kForward, 1e-4f));

  // With the player gone from the location, the arrow has no one to lead.
  player->Destroy();
  Step(2);
  EXPECT_FALSE(tracker);
}

TEST_F(TrackerTest, TheArrowTurnsAtTheCornersOfTheWalkableWay) {
  // A wall between the player and the goal, open at its eastern end.
  Box("Wall", {-6, 1, 5}, {16, 2, 0.4f});
  Bake();
  Track(Goal({0, 0, 10}));
  EXPECT_TRUE(arrow->IsActiveSelf());

  StepSeconds(1);
  ASSERT_GE(tracker->Path().size(), 3);
  const Vector3 corner = tracker->Path()[tracker->CurrentPathIndex()];
  EXPECT_GT(corner.x, 2) << "it heads for the end of the wall";
  EXPECT_THAT(Heading(), IsNear(glm::normalize(engine::Flat(corner)), 0.05f));

  // Round the corner it points on to the goal.
  player->SetPosition(corner + Vector3(0, 0, 1));
  StepSeconds(1);
  const Vector3 onward = engine::Flat(Vector3(0, 0, 10) - player->Position());
  EXPECT_THAT(Heading(), IsNear(glm::normalize(onward), 0.05f));
  EXPECT_TRUE(arrow->IsActiveSelf());
}

TEST_F(TrackerTest, TheArrowHidesCloseToTheGoal) {
  struct Case {
    const char* what;
    Vector3 footprint;  ///< Of a build collider on the goal; none when zero.
    float distance;
    bool shown;
  };
  const Case cases[] = {
      {"far from a point", {}, 1.8f, true},
      {"near a point", {}, 1.6f, false},
      // A footprint of 4 by 4 reaches 2.83 from its middle.
      {"beyond a footprint", {4, 1, 4}, 4.6f, true},
      {"near a footprint", {4, 1, 4}, 4.4f, false},
  };
  for (const Case& each : cases) {
    const Ref<Node> goal = Goal({0, 0, 10});
    if (each.footprint != Vector3()) {
      goal->Add<objects::BuildCollider>()->SetSize(each.footprint);
    }
    Track(goal);
    player->SetPosition({0, 0, 10 - each.distance});
    Step(2);
    EXPECT_EQ(arrow->IsActiveSelf(), each.shown) << each.what;
    goal->Destroy();
    Step();
  }
}

TEST_F(TrackerTest, AnEmptyTargetChangesNothingAndHidingStopsTheArrow) {
  Track(Goal({0, 0, 10}));
  Track(Ref<Node>());
  Step(40);
  EXPECT_TRUE(arrow->IsActiveSelf());
  EXPECT_FALSE(tracker->Path().empty());

  EventBus::RaiseEvent(&ITrakerHandler::OnHide);
  EXPECT_FALSE(arrow->IsActiveSelf());
  player->SetRotation(engine::Euler(0, 0, 0));
  const engine::Quaternion before = tracker->GetNode().Rotation();
  player->SetPosition({20, 0, 0});
  Step(40);
  EXPECT_FALSE(arrow->IsActiveSelf());
  EXPECT_EQ(tracker->GetNode().Rotation(), before);
}

TEST_F(TrackerTest, InABuildZoneTheArrowHides) {
  engine::GetSystem<engine::Assets>().AddJson("plot", R"({"$type": "BuildZoneData"})");
  engine::GetSystem<engine::Assets>().AddJson(
      "zone", R"({"name": "Zone", "position": [0, 0, 20], "components": [
        {"$type": "BoxCollider", "isTrigger": true, "size": [6, 3, 6]},
        {"$type": "BuildZone", "data": "plot"}]})");
  const auto zone = engine::Instantiate(engine::LoadAsset<objects::BuildZone>("zone"));
  Track(zone);
  Step(2);
  EXPECT_TRUE(arrow->IsActiveSelf());
  EXPECT_THAT(Heading(), IsNear(engine::kForward, 0.05f));

  player->SetPosition({2.5f, 0, 18});
  Step(2);
  EXPECT_FALSE(arrow->IsActiveSelf());
}

}  // namespace
}  // namespace player
