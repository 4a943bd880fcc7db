/*
 * Drives trigger colliders through physics steps and compares what listeners hear, line by line
 * and in order. A Watcher on a node adds "Self+Other" on an entry and "Self-Other" on an exit to
 * one list that the fixture owns. Heard() steps the world, then returns that list and empties it,
 * so an expectation covers just what happened since the call before.
 */
#include "engine/base/error.h"
#include "engine/physics/trigger_listener.h"
#include "tests/support/physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Watcher : Component, TriggerListener {
  void OnTriggerEnter(Collider& other) override {
    // Recorded before the callback runs, so the entry is listed even when onEnter throws or
    // destroys a node.
    heard->push_back(GetNode().Name() + "+" + other.GetNode().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    heard->push_back(GetNode().Name() + "-" + other.GetNode().Name());
  }

  // Borrowed from the fixture and set by Watch right after the component is added; both handlers
  // use it without a null check.
  std::vector<std::string>* heard = nullptr;
  std::function<void(Collider&)> onEnter;
};

class Triggers : public tests::PhysicsTest {
 protected:
  Ref<Watcher> Watch(Node& node) {
    const Ref<Watcher> watcher = node.Add<Watcher>();
    watcher->heard = &heard;
    return watcher;
  }

  // The box reaches 5 from its center on each axis.
  Ref<Watcher> Zone(std::string name, Vector3 center) {
    const auto box = Box(std::move(name), center, Vector3(10));
    box->SetTrigger(true);
    return Watch(box->GetNode());
  }

  std::vector<std::string> Heard() {
    Step(2);
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(Triggers, ReportOverlapsThatExistAtCreationOnceAndOldestFirst) {
  Terrain(8);
  Box("Before", {}, Vector3(1));
  Zone("Zone", {});
  // The corner is 0.4 away on each axis but 0.4 * sqrt(3) = 0.69 in a straight line, so a radius
  // between the two overlaps the zone's bounds and not the zone.
  Place<SphereCollider>("OffTheCorner", Vector3(5.4f));
  EXPECT_THAT(Heard(), ElementsAre("Zone+Terrain", "Zone+Before"));

  Watch(Box("After", {}, Vector3(1))->GetNode());
  // Both sides of the pair are told, though only the zone is a trigger.
  EXPECT_THAT(Heard(), ElementsAre("Zone+After", "After+Zone"));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Triggers, ReportExitsBeforeEntries) {
  Zone("East", {11, 0, 0});
  Zone("West", {});
  const auto person = Person({});
  EXPECT_THAT(Heard(), ElementsAre("West+Person"));
  // West spans -5 to 5 and East 6 to 16, so one move leaves the first and enters the second. East
  // is the older zone, so the order expected below can't come from age.
  person->Move({10, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("West-Person", "East+Person"));
}

TEST_F(Triggers, AUseRangeReportsOnlyPeopleToTheBodyAboveIt) {
  Floor();
  const Ref<Node> chest = &Box("Chest", {}, Vector3(1))->GetNode();
  const auto range = Place<SphereCollider>("Range", {}, chest);
  range->GetNode().SetLayer(kUseRangeLayer);
  range->SetRadius(3);
  range->SetTrigger(true);
  chest->Add<Body>();
  Watch(*chest);
  Person({2, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("Chest+Person"));

  // The distance to the person grows from 2 to 4, past the radius of 3.
  chest->SetPosition({-2, 0, 0});
  EXPECT_THAT(Heard(), ElementsAre("Chest-Person"));
  range->GetNode().SetLayer(kDefaultLayer);
  range->SetRadius(2);
  // The floor was in reach before too, but the use-range layer kept it out. The person is still 4
  // away.
  EXPECT_THAT(Heard(), ElementsAre("Chest+Floor")) << "and not the body's own box";
}

TEST_F(Triggers, ATeleportSendsNoExitAndEntersAnew) {
  Zone("Home", {});
  Zone("Away", {50, 0, 0});
  const auto person = Person({});
  Heard();
  // Even the move to x = 1, which stays inside Home, counts as a new entry; the move to 50 gives
  // no "Home-Person".
  for (const auto& [x, expected] : {std::pair(1, "Home+Person"), {50, "Away+Person"}}) {
    person->SetEnabled(false);
    person->GetNode().SetPosition(Vector3(x, 0, 0));
    person->SetEnabled(true);
    EXPECT_THAT(Heard(), ElementsAre(expected));
  }
}

TEST_F(Triggers, SurviveListenersThatDestroyDisableAndThrow) {
  const auto zone = Zone("Zone", {});
  const auto first = Box("First", {}, Vector3(1));
  const auto second = Box("Second", {}, Vector3(1));
  Box("Third", {}, Vector3(1));
  Box("Fourth", {}, Vector3(1));
  Box("Fifth", {}, Vector3(1));
  Watch(first->GetNode());
  zone->onEnter = [&](Collider& other) {
    if (other.GetNode().Name() == "Third") throw Error("no");
    if (other.GetNode().Name() == "Fourth") return zone->GetNode().DestroyNow();
    first->GetNode().DestroyNow();
    second->SetEnabled(false);
  };
  // First's entry destroys First and disables Second, so neither "First+Zone" nor "Zone+Second"
  // follows. The throw at Third is logged and Fourth still arrives, which destroys the zone before
  // Fifth.
  EXPECT_THAT(Heard(), ElementsAre("Zone+First", "Zone+Third", "Zone+Fourth"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Zone: no"));
}

}  // namespace
}  // namespace engine
