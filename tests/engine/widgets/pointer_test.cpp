/*
 * Checks which node a pointer reaches and which events it then gets. Spies put on named nodes
 * write their events into the fixture's list, in order. Take runs one frame and hands over the
 * list, so the input pushed before it is judged as a single frame. Hit asks the router directly,
 * without any input.
 */
#include "engine/widgets/fade_group.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "tests/support/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

struct ClickSpy : Component, PressHandler, ClickHandler {
  void Note(std::string_view what) {
    events->push_back(GetNode().Name() + " " + std::string(what));
  }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }

  // Set by Watch right after the spy is added. Note uses it unchecked, so a spy added in another
  // way must be given a list first.
  Events* events = nullptr;
};

struct DragSpy : ClickSpy, DragHandler, DropHandler {
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent& event) override {
    Note(fmt::format("drag {} by {}", event.pointerId, event.delta.x));
  }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent& event) override { Note("takes " + event.dragged->Name()); }
};

class PointerTest : public tests::WidgetTest {
 protected:
  template <class Spy>
  void Watch(std::string_view name) {
    NodeNamed(name)->Add<Spy>()->events = &events;
  }

  void ShowTwoCells() {
    // A itself draws nothing; presses land on its Icon and have to bubble up to it. B is hit
    // directly.
    Show(List(Box("A", At(0, 0, 100, 100), "", Box("Icon", At(10, 10, 80, 80), Solid())),
              Box("B", At(200, 0, 100, 100), Solid())));
    Watch<DragSpy>("A");
    Watch<DragSpy>("B");
  }

  Events Take() {
    Step();
    return std::exchange(events, {});
  }

  static std::string Hit(Vector2 point) {
    const Ref<Node> node = PointerRouter::NodeAt(point);
    return node ? node->Name() : "";
  }

  Events events;
};

TEST_F(PointerTest, AWobblyTapBubblesUpAsAClick) {
  ShowTwoCells();
  Push(Phase::Down, {50, 50});
  Push(Phase::Up, {55, 52});
  // Moving by (5, 2) is still a tap, not a drag.
  EXPECT_THAT(Take(), ElementsAre("A down", "A up", "A click"));
}

TEST_F(PointerTest, ADragIsMergedCancelsTheClickAndDropsBeforeItEnds) {
  ShowTwoCells();
  Push(Phase::Down, {50, 50});
  for (const float x : {70, 150, 240}) Push(Phase::Move, {x, 50});
  // Three moves in one frame arrive as one drag over the whole way: 240 - 50 = 190.
  EXPECT_THAT(Take(), ElementsAre("A down", "A begin", "A drag 0 by 190"));
  // A pointer held still sends no drag events.
  EXPECT_THAT(Take(), IsEmpty());
  Push(Phase::Up, {240, 50});
  // The drop comes before the end of the drag, so the target can act while the drag is still on.
  // There is no click.
  EXPECT_THAT(Take(), ElementsAre("A up", "B takes A", "A end"));
}

TEST_F(PointerTest, TwoFingersWorkAtOnceAndACancelledOneDropsNothing) {
  ShowTwoCells();
  Push(Phase::Down, {50, 50}, 0);
  Push(Phase::Move, {250, 50}, 0);
  Take();
  Push(Phase::Down, {250, 20}, 1);
  Push(Phase::Move, {260, 50}, 0);
  Push(Phase::Up, {250, 20}, 1);
  // The second finger's tap is complete before the first finger's movement is delivered, although
  // the move was pushed between its press and release.
  EXPECT_THAT(Take(), ElementsAre("B down", "B up", "B click", "A drag 0 by 10"));
  Push(Phase::Cancel, {260, 50}, 0);
  // The finger is over B, yet B takes nothing, because a cancelled pointer does not drop.
  EXPECT_THAT(Take(), ElementsAre("A up", "A end"));
}

TEST_F(PointerTest, AParentThatTakesTheDragReleasesThePressedChild) {
  Show(Box("List", At(0, 0, 500, 500), "", Box("Row", At(0, 0, 500, 100), Solid())));
  Watch<DragSpy>("List");
  Watch<ClickSpy>("Row");
  Push(Phase::Down, {50, 50});
  Push(Phase::Move, {90, 50});
  // Row cannot be dragged but its parent can. Row gets its "up" before List begins and never a
  // click.
  EXPECT_THAT(Take(), ElementsAre("Row down", "Row up", "List begin", "List drag 0 by 40"));

  // Destroys both the dragged node and the pressed one while the finger is still down; the release
  // must then reach nobody.
  NodeNamed("List")->DestroyNow();
  Push(Phase::Up, {99, 50});
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PointerTest, HitsFollowSortOrderClippingAndRotation) {
  // Shown first, so only its canvas's sortOrder can put it above the widgets that follow.
  Show(Box("High", At(0, 0, 100, 100), Solid()), R"({"$type": "Canvas", "sortOrder": 1})");
  Show(List(Box("Low", At(0, 0, 200, 200), Solid()), Box("Later", At(0, 0, 150, 150), Solid()),
            Box("Window", At(500, 0, 100, 100), R"({"$type": "ClipArea"})",
                Box("Inner", At(0, 0, 300, 300), Solid())),
            Box("Diamond", Sized(100, 100), Solid())));
  NodeNamed("Diamond")->SetLocalRotation(Euler(0, 0, 45));

  // (650, 50) lies in Inner but outside the clip, which ends at 600. The turned square reaches
  // 70.7 from its centre (960, 540) along the axes: 65 to the right hits, though the unturned
  // square ends at 50. At (45, 45) the offsets add up to 90, which misses.
  const std::vector<std::pair<Vector2, std::string>> cases{
      {{50, 50}, "High"}, {{120, 120}, "Later"},    {{180, 180}, "Low"}, {{550, 50}, "Inner"},
      {{650, 50}, ""},    {{1025, 540}, "Diamond"}, {{1005, 585}, ""}};
  for (const auto& [point, name] : cases) EXPECT_EQ(Hit(point), name);
}

TEST_F(PointerTest, FadeGroupsNestAndTheirSwitchesAreSeparate) {
  const std::string group = R"({"$type": "FadeGroup"})";
  Show(Box("Outer", At(0, 0, 100, 100), group, Box("Inner", At(0, 0, 100, 100), Solid(group))));
  Get<FadeGroup>("Outer").SetAlpha(0);
  EXPECT_FALSE(IsWidgetVisible(*NodeNamed("Inner")));
  // A fully faded group still catches the pointer; only SetBlocksPointer lets it through.
  EXPECT_EQ(Hit({50, 50}), "Inner");

  Get<FadeGroup>("Outer").SetAlpha(1);
  Get<FadeGroup>("Outer").SetBlocksPointer(false);
  EXPECT_TRUE(IsWidgetVisible(*NodeNamed("Inner")));
  EXPECT_EQ(Hit({50, 50}), "");
}

TEST_F(PointerTest, TheWorldIsReachedWhereNoWidgetBlocks) {
  Spawn(R"({"name": "Eye", "components": [{"$type": "Camera"}]})");
  Spawn(R"({"name": "Pipe", "position": [0, 0, 5], "components": [{"$type": "BoxCollider"}]})");
  Spawn(R"({"name": "Sign", "position": [3, 0, 5], "scale": [0.01, 0.01, 0.01], "components": [
      {"$type": "Widget", "size": [100, 100]}, {"$type": "Canvas", "inWorld": true},
      {"$type": "Picture", "blocksPointer": true}]})");
  // Covers the screen up to x = 950, just left of the centre, where the camera sees the pipe.
  Show(Box("Cover", At(0, 0, 950, 1080), Solid()));
  Watch<ClickSpy>("Pipe");

  Tap({940, 540});
  EXPECT_THAT(Take(), IsEmpty());
  Tap({980, 540});
  EXPECT_THAT(Take(), ElementsAre("Pipe down", "Pipe up", "Pipe click"));
  // At a distance of 5, one world unit covers about 187 canvas units. The sign is 100 * 0.01 = 1
  // unit wide and centred 3 units to the right: 960 + 3 * 187 = 1521, less half its width.
  EXPECT_EQ(BoxOf("Sign"), Vector4(1428, 446, 187, 187));
  EXPECT_EQ(Hit({1500, 540}), "Sign");
}

}  // namespace
}  // namespace engine
