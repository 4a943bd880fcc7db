/*
 * Turns a score recipe into a WAV file and a Sound asset that names it. GenerateSound has
 * Synthesise make the samples, then EncodeWav packs them into bytes in memory. The asset's length
 * comes from the finished samples, not from the note times.
 */
#include "tools/content/recipe.h"
#include "tools/content/sound/synthesiser.h"
#include "tools/content/steps.h"

namespace content {
namespace {

/// A WAV file of 16-bit stereo.
std::string EncodeWav(const Samples& samples) {
  constexpr int kChannels = 2;
  constexpr int kSampleBytes = 2;
  constexpr int kFrameBytes = kChannels * kSampleBytes;
  constexpr int kFormatBytes = 16;
  // WAVE takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
  constexpr int kHeaderBytesAfterSize = 36;
  constexpr int kPcm = 1;

  std::string wav;
  const auto append = [&](std::int64_t number, int bytes) {
    // Lowest byte first, as WAV requires: 44100 in 4 bytes is 44 AC 00 00 in hex.
    for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>(number >> (8 * byte));
  };
  const std::int64_t dataBytes = std::ssize(samples) * kFrameBytes;
  wav += "RIFF";
  append(kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  append(kFormatBytes, 4);
  append(kPcm, 2);
  append(kChannels, 2);
  append(kSampleRate, 4);
  append(kSampleRate * kFrameBytes, 4);
  append(kFrameBytes, 2);
  append(8 * kSampleBytes, 2);
  wav += "data";
  append(dataBytes, 4);
  for (const engine::Vector2& sample : samples) {
    // Needs samples within [-1, 1], which ScaleToPeak sees to, or the 16 bits would wrap.
    append(engine::RoundToInt(sample.x * INT16_MAX), kSampleBytes);
    append(engine::RoundToInt(sample.y * INT16_MAX), kSampleBytes);
  }
  return wav;
}

void GenerateSound(Job& job, const engine::Value& recipe) {
  const Samples samples = Synthesise(ReadRecipe<Score>(recipe));
  const std::string file = job.Name() + ".wav";
  const double length = static_cast<double>(samples.size()) / kSampleRate;
  job.AddFile(file, EncodeWav(samples));
  job.AddAsset(job.Name(),
               engine::Value::Members{{"$type", "Sound"}, {"file", file}, {"length", length}});
}

}  // namespace

CONTENT_GENERATOR("Score", GenerateSound);

}  // namespace content
