#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/system.h"

struct Mix_Chunk;

namespace engine {

class Sound;
class SoundSource;

/// The device's sound output. A world without it, or a device without any, is silent; sources
/// behave the same either way.
class Speakers : public System {
 public:
  Speakers();
  ~Speakers() override;

  /// Plays `sound` with the loudness and place of `source`, until it ends or the source is
  /// disabled. It is dropped when too many sounds are playing.
  void Play(SoundSource& source, const Sound& sound, float volume, bool isLooping);
  /// Ends all that `source` is playing.
  void Stop(const SoundSource& source);

  void Settle() override;

 private:
  struct Voice {
    Ref<SoundSource> source;
    float volume = 1;
  };

  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };

  Mix_Chunk* Decoded(const Sound& sound);
  void Mix(int channel) const;

  std::vector<Voice> voices;  ///< One for each channel of the mixer; none without a device.
  std::map<Identity, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks;
};

}  // namespace engine
