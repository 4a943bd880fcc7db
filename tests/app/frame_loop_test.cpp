/*
 * Measures that the frame loop waits long enough between frames to hold to its cap.
 */
#include "app/frame_loop.h"

#include "engine/assets/remote_content.h"
#include "engine/scene/time.h"
#include "tests/support/platform.h"
#include "tests/support/world_test.h"

namespace app {
namespace {

using FrameLoopTest = tests::WorldTest;

TEST_F(FrameLoopTest, RunsNoFasterThanTheFrameCap) {
  tests::UseOffscreenWindow({64, 64});
  tests::UseDataFolder(folder.Path()).SetFrameCap(10);
  engine::MountContent();
  FrameLoop loop(world);
  for (int frame = 0; frame < 3; ++frame) loop.RunFrame();  // The first are slow.

  const double start = engine::RealTime();
  for (int frame = 0; frame < 10; ++frame) loop.RunFrame();
  // At 10 frames a second ten frames take 1 s; without the waits of two it is 0.8 s, less 0.01 s
  // for inexact timing.
  EXPECT_GE(engine::RealTime() - start, 0.79) << "only a late frame and the next may not wait";
}

}  // namespace
}  // namespace app
