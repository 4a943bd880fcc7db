#include "tools/content/sound/reverb.h"

namespace content {
namespace {

// Delays in samples. They are primes, so that no two echoes keep falling together.
constexpr std::array kEchoDelays = {1213, 1361, 1499, 1657, 1789, 1931};
constexpr std::array kSmearDelays = {241, 379, 523};
constexpr int kRightSideLag = 38;

constexpr float kEchoFeedback = 0.84f;
constexpr float kEchoBrightness = 0.55f;
constexpr float kSmearFeedback = 0.5f;

/// A comb filter whose echoes grow duller.
void AddEchoes(const std::vector<float>& dry, int delay, std::vector<float>& wet) {
  std::vector<float> line(delay);
  float dulled = 0;
  for (std::size_t index = 0; index < dry.size(); ++index) {
    float& delayed = line[index % delay];
    wet[index] += delayed / kEchoDelays.size();
    dulled = engine::Lerp(dulled, delayed, kEchoBrightness);
    delayed = dry[index] + dulled * kEchoFeedback;
  }
}

/// An all-pass filter, which blurs single echoes into a wash.
void Smear(std::vector<float>& wet, int delay) {
  std::vector<float> line(delay);
  for (std::size_t index = 0; index < wet.size(); ++index) {
    float& delayed = line[index % delay];
    const float fed = wet[index] + delayed * kSmearFeedback;
    wet[index] = delayed - fed * kSmearFeedback;
    delayed = fed;
  }
}

}  // namespace

void AddReverb(Samples& samples, float amount) {
  std::vector<float> dry;
  for (const engine::Vector2& sample : samples) dry.push_back((sample.x + sample.y) / 2);

  for (const int side : {0, 1}) {
    std::vector<float> wet(dry.size());
    for (const int delay : kEchoDelays) AddEchoes(dry, delay + side * kRightSideLag, wet);
    for (const int delay : kSmearDelays) Smear(wet, delay + side * kRightSideLag);
    for (std::size_t index = 0; index < wet.size(); ++index)
      samples[index][side] += wet[index] * amount;
  }
}

}  // namespace content
