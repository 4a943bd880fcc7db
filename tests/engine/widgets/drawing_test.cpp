/*
 * Renders widgets into a small offscreen window and compares the colours of the pixels read back.
 * The fixture lays a black picture over the whole screen, so a point that nothing else covers
 * reads as black. Tests add widgets on top, call Draw and then look at image, which keeps the last
 * frame drawn.
 */
#include "engine/assets/assets.h"
#include "engine/assets/remote_content.h"
#include "engine/render/renderer.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text/label.h"
#include "tests/support/platform.h"
#include "tests/support/widget_test.h"

namespace engine {
namespace {

class DrawingTest : public tests::WidgetTest {
 protected:
  // Widgets keep their 1920 by 1080 units while the window has just 480 by 270 pixels; ColorAt
  // converts between the two.
  static constexpr int kUnitsPerPixel = 4;

  DrawingTest() {
    tests::UseOffscreenWindow(Vector2Int(1920, 1080) / kUnitsPerPixel);
    MountContent();
    Show(Box("Night", At(0, 0, 1920, 1080), R"({"$type": "Picture", "color": "#000000"})"));
  }

  void Draw() {
    GetSystem<Renderer>().DrawFrame();
    image = GetSystem<Renderer>().ReadPixels();
  }

  Vector3 ColorAt(int x, int y) const {
    // Rows count from the bottom, as widget positions do, so y needs no flipping.
    const Color color = image.At(x / kUnitsPerPixel, y / kUnitsPerPixel).ToColor();
    return {color.r, color.g, color.b};
  }

  Image image;
};

TEST_F(DrawingTest, PicturesAreFadedClippedFilledGreyedAndSliced) {
  // With a border of 48 on each side, the middle 24 of the sprite's 120 units are stretched and
  // the edges keep their size. The green part touches the bottom edge, which also shows whether
  // the picture is upside down.
  GetSystem<Assets>().AddJson("frame",
                              R"({"$type": "Sprite", "size": [120, 120], "border": [48, 48],
      "svg": "<svg width='120' height='120'><rect width='120' height='120' fill='#0000FF'/><rect y='40' x='40' width='40' height='80' fill='#00FF00'/></svg>"})");
  Show(List(Box("Faded", At(0, 0, 100, 100), Solid(R"({"$type": "FadeGroup", "alpha": 0.5})")),
            Box("Window", At(200, 0, 100, 100), R"({"$type": "ClipArea"})",
                Box("Big", At(0, 0, 200, 200), Solid())),
            Box("Clock", At(500, 0, 200, 200),
                R"({"$type": "Picture", "fill": "Clockwise", "fillAmount": 0.75})"),
            Box("Bar", At(800, 0, 200, 100), R"({"$type": "Picture", "fillAmount": 0.25})"),
            Box("Grey", At(1100, 0, 100, 100),
                R"({"$type": "Picture", "color": "#FF0000", "greyAmount": 1})"),
            Box("Frame", At(0, 400, 800, 400), Solid())));
  Get<Picture>("Frame").SetSprite(LoadAsset<Sprite>("frame"));
  Draw();

  const Vector3 black(0), white(1), blue(0, 0, 1), green(0, 1, 0);
  // Window clips Big at x = 300. Clock fills three quarters clockwise from the top, leaving its
  // upper left empty. Bar ends at 800 + 0.25 * 200 = 850. In Frame, x = 50 is just past the border
  // of 48 and therefore green; plain stretching would show the sprite's x = 7.5 there, which is
  // blue.
  const std::vector<std::pair<Vector2Int, Vector3>> cases{
      {{50, 50}, Vector3(0.5f)},   {{290, 50}, white},  {{310, 50}, black}, {{650, 150}, white},
      {{550, 50}, white},          {{550, 150}, black}, {{840, 50}, white}, {{860, 50}, black},
      {{1150, 50}, Vector3(0.3f)}, {{30, 600}, blue},   {{50, 600}, green}, {{400, 780}, blue},
      {{400, 420}, green}};
  for (const auto& [point, color] : cases) {
    EXPECT_THAT(ColorAt(point.x, point.y), tests::IsNear(color, 0.03f))
        << point.x << ", " << point.y;
  }
}

TEST_F(DrawingTest, BrokenTextIsDrawnInItsColourAndAddsNoDrawCall) {
  Draw();
  // The count for the background alone, taken before the text exists.
  const int drawCalls = GetSystem<Renderer>().DrawCalls();
  Show(Box("Text", Sized(1800, 400), R"({"$type": "Label", "fontSize": 200, "outline": 8})"));
  // The tag is never closed and \xFF is not valid UTF-8; neither may stop the text from being
  // drawn.
  Get<Label>("Text").SetText("<color=#FF0000>Ж\xFF水");
  Draw();
  EXPECT_GT(std::ranges::count(image.pixels, Pixel{255, 0, 0, 255}), 200);
  // An equal count means that the text is drawn together with the picture, in the same call.
  EXPECT_EQ(GetSystem<Renderer>().DrawCalls(), drawCalls);
}

}  // namespace
}  // namespace engine
