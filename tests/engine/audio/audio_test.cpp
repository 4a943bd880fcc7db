/*
 * Plays a looping sound of constant level and measures what reaches each ear, by having SDL write
 * its output to a file instead of a device. SteadyWav builds the sound in memory and Hum places it
 * to the right of a listener. A second test names a driver that does not exist and expects a log
 * line rather than an error. The environment must be set before Hum, since SDL reads it when audio
 * is opened.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/speakers.h"
#include "engine/platform/files.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

constexpr std::int16_t kLevel = 16000;

/// A mono WAV file that holds one level.
std::string SteadyWav() {
  // 8820 bytes are 4410 samples of two bytes, or 0.1 s at 44100 a second, which agrees with the
  // "length" given in Hum.
  constexpr std::uint32_t kBytes = 8820;
  std::string wav;
  // Copies the raw bytes of each number, so its type sets the width of the field: a plain int
  // fills four bytes, an int16_t two. WAV is little-endian, so the machine has to be as well.
  const auto append = [&wav](auto... numbers) {
    (wav.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  };
  wav += "RIFF";
  // The RIFF size leaves out its first eight bytes: 36 bytes of header follow it, then the
  // samples.
  append(kBytes + 36);
  wav += "WAVEfmt ";
  append(16, std::int16_t{1}, std::int16_t{1}, 44100, 88200, std::int16_t{2}, std::int16_t{16});
  wav += "data";
  append(kBytes);
  for (std::uint32_t sample = 0; sample < kBytes / 2; ++sample) append(kLevel);
  return wav;
}

class AudioTest : public tests::WorldTest {
 protected:
  /// A half-loud hum just to the right of the listener.
  void Hum() {
    Assets& assets = GetSystem<Assets>();
    assets.AddFile("hum.wav", SteadyWav());
    assets.AddJson("hum", R"({"$type":"Sound","file":"hum.wav","length":0.1})");
    assets.AddJson("scene", R"({"components":[{"$type":"SoundListener"}],"children":[
      {"position":[1,0,0],"components":[{"$type":"SoundSource","sound":"hum","volume":0.5,
                                         "range":10,"isLooping":true,"playsOnEnable":true}]}]})");
    GetSystem<Speakers>();
    LoadAsset<Node>("scene")->Instantiate();
    Step();
  }
};

TEST_F(AudioTest, ASourceIsHeardAtItsVolumeAndFromItsSide) {
  const std::filesystem::path recording = folder.Path() / "heard.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  Hum();

  std::array<std::int16_t, 2> ears{};
  // Sound arrives on another thread's time, so this polls for up to 1000 * 10 ms and stops once
  // the right ear is not silent. It reads the last four bytes, one sample for each ear.
  for (int attempt = 0; attempt < 1000 && ears[1] == 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string bytes = ReadFile(recording);
    if (bytes.size() >= sizeof ears)
      std::memcpy(&ears, &bytes[bytes.size() - sizeof ears], sizeof ears);
  }
  // At half volume the right ear gets about 8000 and the left, turned away from the source, about
  // 3200.
  EXPECT_NEAR(ears[1], kLevel * 0.5, 300);
  EXPECT_NEAR(ears[0], kLevel * 0.2, 300);
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndNoError) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Hum();
  EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("Playing without sound")));
}

}  // namespace
}  // namespace engine
