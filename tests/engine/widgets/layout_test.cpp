/*
 * Checks where widgets end up: by anchors, by moving their nodes, and in rows, columns and grids.
 * Expected boxes are x, y, width and height on the canvas, with y counted upwards from the bottom.
 * Most changes need a Step before the boxes are compared, since groups are arranged again during a
 * frame.
 */
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/layout_size.h"
#include "engine/widgets/text/label.h"
#include "tests/support/widget_test.h"

namespace engine {
namespace {

using LayoutTest = tests::WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheWindow) {
  Show(Box("Bar",
           R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, 100])", "",
           Box("End",
               R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "size": [50, 50])")));
  // Stretched between its anchors, the bar is 1920 - 40 = 1880 wide, and its top lies on the
  // screen's top at 1080.
  EXPECT_EQ(BoxOf("Bar"), Vector4(20, 980, 1880, 100));
  // Measured from the lower left anchor at (0, 1080) to the corner at (20, 980).
  EXPECT_EQ(Get<Widget>("Bar").OffsetMin(), Vector2(20, -100));

  GetSystem<Screen>().SetPixelSize({800, 600});
  Step();
  // The canvas stays 1080 high, so at 800 by 600 it is 1440 wide. The bar ends at 1420 and this
  // box starts 50 before that.
  EXPECT_EQ(BoxOf("End"), Vector4(1370, 980, 50, 50));
}

TEST_F(LayoutTest, MovingTheNodeMovesTheRectangleAndItsCopies) {
  Show(Box("Cell", At(100, 100, 200, 200), "", Box("Icon", Sized(50, 50))));
  const Ref<Node> icon = NodeNamed("Icon");
  const Vector3 home = icon->LocalPosition();

  icon->SetParent(NodeNamed("Canvas"));
  Step();
  EXPECT_EQ(BoxOf("Icon"), Vector4(175, 175, 50, 50));
  icon->SetPosition({1000, 500, 0});
  // Anchored at the canvas's centre (960, 540), so 1000 - 960 = 40 and 500 - 540 = -40.
  EXPECT_EQ(Get<Widget>("Icon").AnchoredPosition(), Vector2(40, -40));
  EXPECT_EQ(icon->Instantiate(icon->Parent())->Position(), Vector3(1000, 500, 0));

  icon->SetParent(NodeNamed("Cell"));
  icon->SetLocalPosition(home);
  Step();
  // The path is needed because the copy made above is called Icon too.
  EXPECT_EQ(BoxOf("Cell/Icon"), Vector4(175, 175, 50, 50));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndNoticesChangesToItsChildren) {
  Show(Box("Row", At(0, 0, 500, 100), R"({"$type": "RowLayout", "gap": 10, "padding": [20, 0]})",
           List(Box("A", Sized(100, 40)),
                Box("B", Sized(50, 0), R"({"$type": "LayoutSize", "grow": [1, 1]})"),
                Box("Badge", At(1, 2, 3, 4), R"({"$type": "LayoutSize", "ignoreLayout": true})"))));
  EXPECT_EQ(BoxOf("A"), Vector4(20, 30, 100, 40));
  // 500 less the padding of 20 on both sides, A's 100 and the gap of 10 leaves 350. Growing on the
  // other axis as well gives the full height of 100.
  EXPECT_EQ(BoxOf("B"), Vector4(130, 0, 350, 100));
  EXPECT_EQ(BoxOf("Badge"), Vector4(1, 2, 3, 4));

  NodeNamed("A")->SetAsLastSibling();
  Step();
  // B now comes first, from 20 to 370, and the gap follows. The ignored Badge takes up neither
  // room nor a gap.
  EXPECT_EQ(BoxOf("A").x, 380);
  NodeNamed("B")->SetActive(false);
  Step();
  // With nobody left to grow, the spare room is split evenly: (500 - 100) / 2.
  EXPECT_EQ(BoxOf("A").x, 200);
}

TEST_F(LayoutTest, AGridWrapsAndGrowsWithItsCells) {
  Show(Box("Grid", At(0, 0, 320, 0), R"({"$type": "GridLayout", "gap": 10})",
           Box("Cell", Sized(0, 0))));
  for (const char* name : {"B", "C", "D"})
    NodeNamed("Cell")->Instantiate(NodeNamed("Grid"))->SetName(name);
  Step();
  // Three cells of 100 and two gaps fill the 320 exactly, so the fourth wraps, and two rows with
  // one gap make 210.
  EXPECT_EQ(BoxOf("Grid"), Vector4(0, 0, 320, 210));
  EXPECT_EQ(BoxOf("C"), Vector4(220, 110, 100, 100));
  EXPECT_EQ(BoxOf("D"), Vector4(0, 0, 100, 100));
}

TEST_F(LayoutTest, ABoxFitsTheHeightThatItsTextHasAtItsWidth) {
  Show(Box(
      "Box", At(0, 0, 0, 0),
      R"({"$type": "ColumnLayout", "padding": [10, 10]}, {"$type": "LayoutSize", "preferredSize": [200, 0]})",
      Box("Text", Sized(0, 0), R"({"$type": "Label", "fontSize": 40})")));
  Get<Label>("Text").SetText("garden garden garden");
  Step();
  // The padding leaves 180 for the text, which takes three lines of 50: 3 * 50 + 20 = 170. At a
  // width of 600 one line is enough, hence 70 below.
  EXPECT_EQ(BoxOf("Box"), Vector4(0, 0, 200, 170));

  Get<LayoutSize>("Box").SetPreferredSize({600, 0});
  Step();
  EXPECT_EQ(BoxOf("Box"), Vector4(0, 0, 600, 70));
}

TEST_F(LayoutTest, AnUnchangedScreenIsNotLaidOutAgain) {
  struct CountingLayout : LayoutGroup {
    void Arrange(Axis) override { ++calls; }
    int calls = 0;
  };
  Show(List(Box("Group", Sized(10, 10)), Box("Timer", Sized(200, 50), R"({"$type": "Label"})")));
  const Ref<CountingLayout> layout = NodeNamed("Group")->Add<CountingLayout>();
  Step();
  // One call for each axis, in the first frame only.
  EXPECT_EQ(layout->calls, 2);

  // New text and a new position on a sibling must not make this group arrange itself again.
  Get<Label>("Timer").SetText("0:59");
  Get<Widget>("Timer").SetAnchoredPosition({5, 5});
  Step(3);
  EXPECT_EQ(layout->calls, 2);
}

}  // namespace
}  // namespace engine
