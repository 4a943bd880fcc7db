/*
 * Draws small previews of shipped content through one helper and looks only at the pixels: that a
 * subject shows up, that more yaws give a larger image, and that an unknown name is an error which
 * quotes it.
 */
#include "tools/content/preview/preview.h"

#include "engine/assets/remote_content.h"
#include "engine/base/error.h"
#include "tests/support/world_test.h"

namespace content {
namespace {

constexpr int kSide = 96;

engine::Image Draw(std::vector<std::string> names, std::vector<float> yaws = {}) {
  return DrawPreview(
      engine::ShippedContentFolder(),
      {.names = std::move(names), .size = {{kSide, kSide}}, .yaws = std::move(yaws)});
}

TEST(Preview, PutsEachKindOfSubjectIntoThePicture) {
  const tests::LogRecorder log;
  for (const char* name : {"models/props/barrel", "icons/wood", "screens/PrivacyPolicyMenu"}) {
    const engine::Image picture = Draw({name});
    ASSERT_EQ(picture.size, engine::Vector2Int(kSide)) << name;
    // The centre must differ from the bottom edge below it, which a picture of background alone
    // would fail.
    EXPECT_NE(picture.At(kSide / 2, kSide / 2), picture.At(kSide / 2, kSide - 1)) << name;
  }
}

TEST(Preview, MakesASheetOfSeveralViewsAndNamesWhatItCannotFind) {
  // Two yaws make two views of 96 by 96, so 18432 pixels.
  EXPECT_EQ(std::ssize(Draw({"models/props/barrel"}, {0, 90}).pixels), 2 * kSide * kSide);
  EXPECT_THAT([] { Draw({"models/unicorn"}); },
              testing::ThrowsMessage<engine::Error>(testing::HasSubstr("models/unicorn")));
}

}  // namespace
}  // namespace content
