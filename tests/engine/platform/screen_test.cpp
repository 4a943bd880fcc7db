/*
 * Checks how a window's size in pixels becomes a size in screen units, for windows from very wide
 * to very tall. Each Shape pairs the pixels that are set with the units expected.
 */
#include "engine/platform/window/screen.h"

#include <gtest/gtest.h>

#include "tests/support/world_test.h"

namespace engine {
namespace {

struct Shape {
  Vector2Int pixels;
  Vector2 units;
};

class ScreenShapes : public tests::WorldTest, public testing::WithParamInterface<Shape> {};

// Wider than 4:3 the screen is 1080 high; narrower, it is 1440 wide and grows taller.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         testing::Values(Shape{{2560, 1080}, {2560, 1080}},  // 21:9
                                         Shape{{1920, 1080}, {1920, 1080}},  // 16:9
                                         Shape{{1280, 720}, {1920, 1080}},   // 16:9
                                         Shape{{1024, 768}, {1440, 1080}},   // 4:3
                                         Shape{{1000, 800}, {1440, 1152}},   // 5:4
                                         Shape{{500, 700}, {1440, 2016}},    // upright
                                         Shape{{720, 1280}, {1440, 2560}},   // a phone upright
                                         Shape{{100, 4000}, {1440, 57600}}));

// For 500 by 700 pixels the width is held at 1440 units, so a unit is 500 / 1440 = 0.347 pixels
// and the height is 700 / 0.347 = 2016.
TEST_P(ScreenShapes, KeepRoomForAtLeast1440By1080UnitsInTheWindowsShape) {
  Screen& screen = GetSystem<Screen>();
  screen.SetPixelSize(GetParam().pixels);
  const Vector2 units = screen.Size();
  EXPECT_NEAR(units.x, GetParam().units.x, 0.01f);
  EXPECT_NEAR(units.y, GetParam().units.y, 0.01f);
  // No tolerance here: a size that rounding left just under the minimum fails.
  EXPECT_GE(units.x, Screen::kWidth);
  EXPECT_GE(units.y, Screen::kHeight);
  // One factor serves both axes, so getting both pixel sizes back shows that nothing is stretched.
  const Vector2 pixels = units * screen.PixelsPerUnit();
  EXPECT_NEAR(pixels.x, GetParam().pixels.x, 0.01f);
  EXPECT_NEAR(pixels.y, GetParam().pixels.y, 0.01f);
}

}  // namespace
}  // namespace engine
