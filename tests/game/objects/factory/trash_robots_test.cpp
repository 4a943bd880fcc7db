/*
 * Checks a spawner that sends out robots and puts their piles on drop points. EnterYard builds the
 * scene from JSON, and Piles and FreeNames read its present state on each call. A point is taken
 * while a pile lies on it, and PlacePile tries the wanted point before the others. A node removed
 * with Destroy goes during the next Step, so the tests step before they read the points again.
 */
#include "tests/game/objects/factory/trash_robots_test.h"

#include <set>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game/characters/robots/trash/trash_states.h"
#include "game/core/catalogue/object_data.h"
#include "game/world/locations/location_data.h"

namespace tests {

void TrashRobotsTest::EnterYard(std::string_view others) {
  // The last two slots add `others` as further scene nodes. The comma is left out when there are
  // none, since it would end the list with an empty entry.
  Enter(fmt::format(R"({{"name": "Spawner", "components": [{{"$type": "TrashRobots",
      "items": ["objects/drum"], "points": [{{"$ref": "Near"}}, {{"$ref": "Far"}}],
      "startSpawn": {{"$ref": "Start"}}, "trashRobotPrefab": "templates/robots/trash_robot"}}],
      "children": [{{"name": "Start", "position": [20, 0, 0]}},
                   {{"name": "Near", "position": [26, 0, 0]}},
                   {{"name": "Far", "position": [20, 0, 8]}}]}}{}{})",
                    others.empty() ? "" : ",", others));
}

// The spawner's piles are told from other objects by their parent, so an object that came with the
// scene isn't listed even when it lies on a point.
std::vector<engine::Ref<objects::InteractiveGameObject>> TrashRobotsTest::Piles() {
  std::vector<engine::Ref<objects::InteractiveGameObject>> piles;
  for (const auto& object : objects::InteractiveObject::AllOf<objects::InteractiveGameObject>()) {
    if (object->GetNode().Parent().Get() == &Spawner()->GetNode()) piles.push_back(object);
  }
  return piles;
}

std::vector<std::string> TrashRobotsTest::FreeNames() {
  std::vector<std::string> names;
  for (const auto& point : Spawner()->FreePoints()) names.push_back(point->Name());
  // Sorting makes the expectations independent of the order in which the spawner lists its points.
  std::ranges::sort(names);
  return names;
}

namespace {

using engine::Ref;
using engine::Vector3;
using objects::InteractiveGameObject;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;
const engine::AssetReference kDrumTemplate{"drum"};

TEST_F(TrashRobotsTest, SendsItsRobotsTwoToFourSecondsApartOnlyInRealTime) {
  EnterYard();
  Spawner()->StartSpawn(3, false);
  // Five seconds are longer than the longest gap of 4, so a robot would have shown by then.
  StepSeconds(5);
  EXPECT_THAT(Robots(), IsEmpty()) << "none during the catch-up";

  Spawner()->StartSpawn(3, true);
  std::set<std::string> seen;
  std::vector<double> appeared;
  // Twelve seconds are enough for three waits of 4. The robots are looked up once a frame, so an
  // arrival can be noted up to a frame off, and the limits below allow for that.
  for (double time = 0; time < 12; time += kFrame) {
    for (const auto& robot : Robots()) {
      // The insertion fails for a name already seen, so each robot is timed and checked once, when
      // it first appears.
      if (!seen.insert(robot->GetNode().Name()).second) continue;
      appeared.push_back(time);
      EXPECT_THAT(robot->GetNode().Position(), IsNear(kStart, 0.1f)) << "it starts at the start";
      EXPECT_EQ(robot->GetNode().Parent()->Name(), "Start");
    }
    Step();
  }
  EXPECT_THAT(seen, ElementsAre("TrashRobot1", "TrashRobot2", "TrashRobot3"));
  ASSERT_EQ(appeared.size(), 3);
  for (std::size_t i = 1; i < appeared.size(); ++i) {
    const double gap = appeared[i] - appeared[i - 1];
    EXPECT_GE(gap, 2 - kFrame) << i;
    EXPECT_LE(gap, 4 + kFrame) << i;
  }
}

TEST_F(TrashRobotsTest, ReadsWhichPointsAreTakenAndFreesThemAsPilesGo) {
  // One drum lies on "Near"; the one beside "Far" is too far from it to count.
  Place()->UpdateObjectsOnLocations({Record("TRASH_1", kDrum, 26), Record("TRASH_2", kDrum, 21)},
                                    {});
  EnterYard(Drum("TRASH_1", 26) + "," + Drum("TRASH_2", 21));
  EXPECT_THAT(FreeNames(), ElementsAre("Far"));

  Find("TRASH_1")->GetNode().Destroy();
  Step();
  EXPECT_THAT(FreeNames(), ElementsAre("Far", "Near"));

  // A pile that is carried off its point before it goes: upwards it still frees it, but not
  // along the ground.
  const auto carryOffAndClear = [](Vector3 shift) {
    // A failed assertion in here ends the lambda but not the test around it.
    Spawner()->PlacePile(kDrumTemplate, Point("Far"));
    ASSERT_THAT(FreeNames(), ElementsAre("Near"));
    engine::Node& pile = Piles().back()->GetNode();
    pile.SetPosition(pile.Position() + shift);
    pile.Destroy();
  };
  // The distance is measured along the ground: 0.6 is near enough to free the point, even at a
  // height of 3, and 0.8 isn't. In the second case "Far" stays taken although its pile has gone.
  carryOffAndClear({0.6f, 3, 0});
  Step();
  EXPECT_THAT(FreeNames(), ElementsAre("Far", "Near"));
  carryOffAndClear({0.8f, 0, 0});
  Step();
  EXPECT_THAT(FreeNames(), ElementsAre("Near"));
}

TEST_F(TrashRobotsTest, APileGoesToTheRobotsPointOrElseToAnotherThatFits) {
  EnterYard();
  const auto pileAt = [](const Ref<InteractiveGameObject>& pile) {
    return pile->GetNode().Position();
  };

  // Free, and the grid takes it: there, turned about the vertical only, saved.
  Spawner()->PlacePile(kDrumTemplate, Point("Near"));
  ASSERT_EQ(Piles().size(), 1);
  EXPECT_THAT(pileAt(Piles()[0]), IsNear(kNear, 0.01f));
  EXPECT_THAT(Piles()[0]->GetNode().Up(), IsNear(engine::kUp, 0.001f));
  EXPECT_THAT(FreeNames(), ElementsAre("Far"));
  // The pile is looked for in the save after a moment of frames, not right after it was placed.
  StepSeconds(1.5);
  EXPECT_THAT(SavedIDs(), testing::Contains(Piles()[0]->GlobalID()));

  // Its own point taken: the other one; with none left, nowhere.
  Spawner()->PlacePile(kDrumTemplate, Point("Near"));
  // The new pile is read at index 1, so this relies on the piles being listed in the order they
  // were made.
  ASSERT_EQ(Piles().size(), 2);
  EXPECT_THAT(pileAt(Piles()[1]), IsNear(kFar, 0.01f));
  Spawner()->PlacePile(kDrumTemplate, Point("Near"));
  // With no kind and no point given, the spawner may choose both, and still finds no place.
  Spawner()->PlacePile({}, {});
  EXPECT_EQ(Piles().size(), 2);
  EXPECT_THAT(FreeNames(), IsEmpty());
}

// Two checks decide on a place: whether a pile takes the point, and whether the grid has room
// there. "Near" passes the first and fails the second, so the pile goes to "Far".
TEST_F(TrashRobotsTest, APointWhoseCellIsTakenIsPassedOver) {
  // A crate stands on the grid at "Near"; being no world object, it leaves the point free.
  EnterYard(R"({"name": "Crate", "position": [26, 0, 0], "components": [
      {"$type": "BuildCollider", "size": [0.9, 1, 0.9], "isStatic": true}]})");
  EXPECT_THAT(FreeNames(), ElementsAre("Far", "Near"));

  // A robot that carries nothing tips a kind of the spawner's.
  Spawner()->PlacePile({}, Point("Near"));
  ASSERT_EQ(Piles().size(), 1);
  EXPECT_THAT(Piles()[0]->GetNode().Position(), IsNear(kFar, 0.01f));
  EXPECT_EQ(Piles()[0]->Data(), engine::LoadAsset<core::ObjectData>("objects/drum"));
  EXPECT_THAT(FreeNames(), ElementsAre("Near"));
  // "Far" now has a pile and "Near" has the crate. The failed search must not mark "Near" as
  // taken, which the next line checks.
  EXPECT_FALSE(Spawner()->GetPoint(*Piles()[0])) << "nothing else fits";
  EXPECT_THAT(FreeNames(), ElementsAre("Near"));
}

}  // namespace
}  // namespace tests
