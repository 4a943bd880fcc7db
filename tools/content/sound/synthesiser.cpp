/*
 * Renders a score to stereo samples by adding up sine waves and filtered noise. Play adds each
 * note to one shared mix, which then passes through reverb, loop wrapping and peak scaling in that
 * order. Notes may overlap and come in any order, since the mix only grows while they are added.
 * Noise is seeded from the note's first sample, so the same score gives the same noise each time.
 */
#include "tools/content/sound/synthesiser.h"

#include <random>

#include "engine/base/error.h"
#include "tools/content/sound/reverb.h"

namespace content {
namespace {

using engine::kPi;
using engine::Vector2;

constexpr float kLongestScore = 300;  ///< Seconds, as are the next two.
constexpr float kShortestFade = 0.001f;
constexpr float kReverbTail = 3;
constexpr float kVibratoRate = 5;  ///< Per second.
constexpr float kSilence = 1e-4f;

std::size_t SamplesIn(float seconds) {
  return std::max(engine::RoundToInt(seconds * kSampleRate), 0);
}

/// In cycles a sample.
double FrequencyOf(float pitch) { return 440 * std::exp2((pitch - 69) / 12) / kSampleRate; }

/// What a level is multiplied by in each sample.
float DecayFactor(float decay) { return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1; }

// The minimum length keeps the two edges of smoothstep apart, since equal edges would divide by
// zero.
float Fade(float elapsed, float length) {
  return glm::smoothstep(0.0f, std::max(length, kShortestFade), elapsed);
}

/// White noise through a state-variable band-pass filter.
class BandNoise {
 public:
  explicit BandNoise(std::size_t seed) : random(seed + 1) {}

  float Next(double frequency, float width) {
    constexpr double kHighestStable = 0.12;
    const float white = static_cast<float>(2.0 * random() / std::minstd_rand::max() - 1);
    // Higher notes keep their noise at 0.12 cycles a sample, 5292 Hz, because a larger step can
    // make the filter blow up at full width.
    const auto step = static_cast<float>(2 * kPi * std::min(frequency, kHighestStable));
    low += step * band;
    band += step * (white - low - engine::Clamp(width, 0.1f, 2.0f) * band);
    return band;
  }

 private:
  std::minstd_rand random;
  float low = 0;
  float band = 0;
};

void Play(const Track& track, const Note& note, Samples& mix) {
  const Instrument& instrument = track.instrument;
  // The squares add up to 2 for any pan from -1 to 1, which keeps the power even: the centre gives
  // 1 and 1, hard left 1.41 and 0.
  const Vector2 sides = glm::sqrt(glm::max(Vector2(1 - track.pan, 1 + track.pan), 0.0f));
  const float end = note.length + std::max(instrument.release, kShortestFade);
  if (note.time + end > kLongestScore) throw engine::Error("it is longer than {} s", kLongestScore);
  const std::size_t first = SamplesIn(note.time);
  mix.resize(std::max(mix.size(), first + SamplesIn(end)));

  // A copy, because level and decay become running state below.
  std::vector<Partial> partials = instrument.partials;
  for (Partial& partial : partials) partial.decay = DecayFactor(partial.decay);
  BandNoise noise(first);
  float noiseLevel = instrument.noise.level;
  const float noiseDecay = DecayFactor(instrument.noise.decay);
  double cycles = 0;

  for (std::size_t index = 0; index < SamplesIn(end); ++index) {
    const float time = static_cast<float>(index) / kSampleRate;
    const float vibrato =
        instrument.vibrato * Fade(time, 0.5f) * std::sin(2 * kPi * kVibratoRate * time);
    const double frequency =
        FrequencyOf(note.pitch + vibrato + instrument.slide * Fade(time, note.length));
    // Summing the phase lets vibrato and slide change the pitch without a jump in the wave.
    cycles += frequency;

    float sample =
        noiseLevel > kSilence ? noise.Next(frequency, instrument.noise.width) * noiseLevel : 0;
    noiseLevel *= noiseLevel > kSilence ? noiseDecay : 0;
    for (Partial& partial : partials) {
      // One above half the sample rate would be heard at a wrong pitch.
      if (partial.level < kSilence || frequency * partial.ratio >= 0.5) continue;
      sample += partial.level *
                std::sin(2 * kPi * static_cast<float>(glm::fract(cycles * partial.ratio)));
      partial.level *= partial.decay;
    }
    // With length 1 and release 0.1 the second factor is 1 until 1 s, 0.5 at 1.05 s and 0 at 1.1
    // s.
    const float envelope = Fade(time, instrument.attack) * Fade(end - time, instrument.release);
    mix[first + index] += sides * (sample * envelope * note.volume);
  }
}

void WrapAround(Samples& mix, std::size_t length) {
  // A tail may go round more than once: with length 100, sample 250 lands on 50.
  for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
  mix.resize(length);
}

void ScaleToPeak(Samples& mix, float peak) {
  float loudest = 0;
  for (const Vector2& sample : mix)
    loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
  if (loudest == 0) throw engine::Error("it is silent");
  for (Vector2& sample : mix) sample *= engine::Clamp01(peak) / loudest;
}

}  // namespace

Samples Synthesise(const Score& score) {
  Samples mix;
  for (const Track& track : score.tracks) {
    for (const Note& note : track.notes) Play(track, note, mix);
  }
  if (score.reverb > 0) {
    // AddReverb fills only the samples it is given, so the tail needs room first.
    mix.resize(mix.size() + SamplesIn(kReverbTail));
    AddReverb(mix, score.reverb);
  }
  const std::size_t loop = SamplesIn(std::min(score.loopLength, kLongestScore));
  if (loop > 0) WrapAround(mix, loop);
  // Follows the steps that add samples together, as they could raise the peak again. The trim
  // below then judges silence at the final loudness.
  ScaleToPeak(mix, score.peak);
  while (loop == 0 && !mix.empty() && glm::length(mix.back()) < kSilence) mix.pop_back();
  return mix;
}

}  // namespace content
