#include "tools/content/sound/synthesiser.h"

namespace content {
namespace {

/// A chord's worth of loud notes at 440 Hz, one second long.
Score LoudScore() {
  const Track track{.instrument = {.partials = {{}}},
                    .notes = {{.length = 1, .pitch = 69, .volume = 3}}};
  return {.tracks = {track, track, track}};
}

/// The largest step from one sample to the next, also from the last back to the first.
float LargestStep(const Samples& samples) {
  float largest = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    largest =
        std::max(largest, std::abs(samples[(index + 1) % samples.size()].x - samples[index].x));
  }
  return largest;
}

TEST(Synthesiser, PlaysInTuneWithoutClipping) {
  const Samples samples = Synthesise(LoudScore());
  int cycles = 0;
  for (int index = 1; index < kSampleRate; ++index) {
    cycles += samples[index - 1].x < 0 && samples[index].x >= 0;
  }
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(std::ranges::max(samples, {}, &engine::Vector2::x).x, Score().peak, 0.01);
}

TEST(Synthesiser, NeitherAnEffectNorALoopThatCutsANoteClicks) {
  const float steepestSine = Score().peak * 2 * engine::kPi * 440 / kSampleRate;
  Score score = LoudScore();
  score.reverb = 0.5f;
  EXPECT_LT(LargestStep(Synthesise(score)), steepestSine * 1.1f);

  score.loopLength = 0.7006f;
  const Samples loop = Synthesise(score);
  EXPECT_NEAR(loop.size(), score.loopLength * kSampleRate, 1);
  EXPECT_LT(LargestStep(loop), steepestSine * 1.1f);
}

}  // namespace
}  // namespace content
