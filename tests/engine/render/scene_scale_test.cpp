/*
 * Feeds SceneScale made-up frame times and checks how its value moves between the most and the
 * least of its range. Long frames in a row lower it by steps, and a run of short ones raises it
 * again. Nothing is drawn, so the outcome depends on the times noted, the budget and the range
 * alone.
 */
#include "engine/render/pipeline/scene_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Milliseconds in a frame at 60 frames a second.
constexpr double kBudget = 16.7;

/// Notes `count` frames of `milliseconds` each, and gives the scale after each.
std::vector<float> NoteFrames(SceneScale& scale, int count, double milliseconds) {
  std::vector<float> values;
  for (int frame = 0; frame < count; ++frame) {
    scale.Note(milliseconds, kBudget);
    values.push_back(scale.Value());
  }
  return values;
}

TEST(SceneScaleTest, LongFramesLowerItAStepAtATimeDownToTheLeast) {
  SceneScale scale;
  scale.SetRange(0.8f, 0.6f);
  EXPECT_FLOAT_EQ(scale.Value(), 0.8f);
  NoteFrames(scale, SceneScale::kLongFramesToLower - 1, 30);
  EXPECT_FLOAT_EQ(scale.Value(), 0.8f) << "one step needs that many long frames in a row";
  NoteFrames(scale, 1, 30);
  EXPECT_FLOAT_EQ(scale.Value(), 0.7f);
  // Enough for ten steps, but the least, 0.6, is one step away.
  NoteFrames(scale, 10 * SceneScale::kLongFramesToLower, 30);
  EXPECT_FLOAT_EQ(scale.Value(), 0.6f);
}

TEST(SceneScaleTest, OnlyALongRunOfShortFramesRaisesItBackToTheQualitysOwn) {
  SceneScale scale;
  scale.SetRange(0.8f, 0.5f);
  // Three steps of 0.1 take 0.8 down to 0.5.
  NoteFrames(scale, 3 * SceneScale::kLongFramesToLower, 40);
  ASSERT_FLOAT_EQ(scale.Value(), 0.5f);

  // A stray long frame, or frames near the budget, hold it where it is.
  for (int frame = 0; frame < 3 * SceneScale::kShortFramesToRaise; ++frame) {
    // Each frame of 30 breaks off a run of 19 shorter ones before it can count as enough.
    scale.Note(frame % 20 == 0 ? 30 : 12, kBudget);
  }
  EXPECT_FLOAT_EQ(scale.Value(), 0.5f);
  NoteFrames(scale, 3 * SceneScale::kShortFramesToRaise, 14);
  EXPECT_FLOAT_EQ(scale.Value(), 0.5f);

  NoteFrames(scale, 10 * SceneScale::kShortFramesToRaise, 5);
  EXPECT_FLOAT_EQ(scale.Value(), 0.8f);
}

TEST(SceneScaleTest, AFrameTimeBetweenTheThresholdsNeverSwingsItBackAndForth) {
  SceneScale scale;
  scale.SetRange(1, 0.5f);
  // As if each step down took a third off the frame: it settles, and stays.
  double milliseconds = 40;
  std::vector<float> values;
  for (int frame = 0; frame < 2000; ++frame) {
    // The time goes with the square of the scale: 40 at 1, 19.6 at 0.7 and 14.4 at 0.6, which is
    // within the budget.
    scale.Note(milliseconds * scale.Value() * scale.Value(), kBudget);
    values.push_back(scale.Value());
  }
  int changes = 0;
  for (std::size_t frame = 1; frame < values.size(); ++frame) {
    if (values[frame] > values[frame - 1]) ADD_FAILURE() << "it rose again at frame " << frame;
    if (values[frame] != values[frame - 1]) ++changes;
  }
  EXPECT_LE(values.back() * values.back() * milliseconds, kBudget * SceneScale::kLong);
  // From 1 to 0.5 there are five steps of 0.1, so more changes would mean swinging.
  EXPECT_LE(changes, 5);
}

TEST(SceneScaleTest, ANewRangeStartsOverAtItsMost) {
  SceneScale scale;
  scale.SetRange(0.8f, 0.6f);
  NoteFrames(scale, SceneScale::kLongFramesToLower, 30);
  scale.SetRange(0.8f, 0.6f);
  EXPECT_FLOAT_EQ(scale.Value(), 0.7f) << "the same range is no new one";
  // With the most and the least alike, the short frames below have no room to raise it.
  scale.SetRange(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(scale.Value(), 0.5f);
  NoteFrames(scale, 10 * SceneScale::kShortFramesToRaise, 1);
  EXPECT_FLOAT_EQ(scale.Value(), 0.5f);
  scale.Note(1000, 0);  // No frame cap: nothing to measure against.
  EXPECT_FLOAT_EQ(scale.Value(), 0.5f);
}

}  // namespace
}  // namespace engine
