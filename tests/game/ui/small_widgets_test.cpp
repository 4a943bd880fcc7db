#include "engine/platform/services/device.h"
#include "engine/widgets/text/label.h"
#include "tests/support/widget_test.h"

namespace tests {
namespace {

using engine::Vector3;
using engine::Vector4;

using SmallWidgetsTest = WidgetTest;

// A device whose safe area can be changed during a test, and which records an address instead of
// opening it.
struct Phone : engine::Device {
  engine::Rect SafeArea() const override { return safeArea; }
  void OpenAddress(const std::string& url) override { opened = url; }

  engine::Rect safeArea{{0.1f, 0}, {1, 1}};
  std::string opened;
};

Phone& UsePhone() {
  // The cast holds because the system returned is the Phone passed in. The engine owns it, and the
  // caller just keeps a reference.
  return static_cast<Phone&>(engine::ProvideSystem<engine::Device>(std::make_unique<Phone>()));
}

TEST_F(SmallWidgetsTest, ACircleSpreadsItsActiveChildrenAroundTheTop) {
  const std::string dot = Sized(10, 10);
  const std::string level = Box("Level", dot, R"({"$type": "RotateOtherToParent"})");
  Show(Box("Circle", Sized(400, 400),
           R"({"$type": "CircleLayoutGroup", "fDistance": 200, "OffsetAngle": 30})",
           List(Box("A", dot, "", level), Box("Off", dot), Box("B", dot), Box("C", dot))));
  // An inactive child takes no place, so three are spread 30 degrees apart, at 30, 0 and -30 from
  // the top.
  NodeNamed("Off")->SetActive(false);
  Step(2);
  // At 30 degrees and a distance of 200, x is 200 * 0.5 = 100 and y is 200 * 0.866 = 173.2.
  EXPECT_THAT(NodeNamed("A")->LocalPosition(), IsNear(Vector3(100, 173.2f, 0), 0.1f));
  EXPECT_THAT(NodeNamed("B")->LocalPosition(), IsNear(Vector3(0, 200, 0), 0.1f));
  EXPECT_THAT(NodeNamed("C")->Up(), IsNear(Vector3(-0.5f, 0.866f, 0), 0.01f));
  // Its parent is tilted by the circle, but the level turns back and stays upright.
  EXPECT_THAT(NodeNamed("Level")->Up(), IsNear(engine::kUp, 0.01f));
}

TEST_F(SmallWidgetsTest, TheSafeAreaFollowsATurnOfTheDevice) {
  Phone& phone = UsePhone();
  Show(Box("Safe", Sized(0, 0), R"({"$type": "SafeArea"})"));
  // The left tenth of 1920 is cut off, so the box starts at 192 and is 1728 wide.
  EXPECT_EQ(BoxOf("Safe"), Vector4(192, 0, 1728, 1080));
  // The cut moves to the right side, as it does when the device is turned, and one step is enough
  // for the box to follow.
  phone.safeArea = {{0, 0}, {0.9f, 1}};
  Step();
  EXPECT_EQ(BoxOf("Safe"), Vector4(0, 0, 1728, 1080));
}

TEST_F(SmallWidgetsTest, ALinkOpensItsAddress) {
  const Phone& phone = UsePhone();
  Show(Box("Link", At(0, 0, 100, 100),
           Solid(R"({"$type": "Button"}, {"$type": "URLButton", "url": "https://example.org"})")));
  Tap({50, 50});
  EXPECT_EQ(phone.opened, "https://example.org");
}

TEST_F(SmallWidgetsTest, DotsCountToThreeAndStartOver) {
  const auto node = Spawn(Box("Wait", Sized(300, 50), R"({"$type": "Label"},
      {"$type": "TextProcessWithDots", "localisationKey": "Wait"})"));
  for (const char* text : {"Wait.", "Wait..", "Wait...", "Wait."}) {
    // The text is read before time moves on, so the first dot is there from the start. Each wait
    // adds one dot, and after three it begins again with one.
    EXPECT_EQ(node->Get<engine::Label>()->Text(), text);
    StepSeconds(0.55);
  }
}

}  // namespace
}  // namespace tests
