/*
 * Plays sounds through SDL_mixer, with one voice for each mixer channel, found by the channel's
 * number. Play claims a free channel, and Settle mixes those still playing anew from what their
 * sources report. Decoded sounds are kept until the destructor, so a repeat needs no file. Without
 * a device the list of voices is empty, and Play, Stop and Settle do nothing.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoiceCount = 24;

}  // namespace

Speakers::Speakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogInfo("Playing without sound: {}", SDL_GetError());
    return;
  }
  voices.resize(Mix_AllocateChannels(kVoiceCount));
}

Speakers::~Speakers() {
  // The chunks are freed while the mixer that loaded them is still open.
  chunks.clear();
  if (!voices.empty()) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Play(SoundSource& source, const Sound& sound, float volume, bool isLooping) {
  if (voices.empty()) return;
  const int channel = Mix_GroupAvailable(-1);
  Mix_Chunk* chunk = Decoded(sound);
  if (channel < 0 || !chunk) return;

  voices[channel] = {&source, volume};
  // Reads the voice set above, and comes before the start so that the first samples already have
  // the right loudness.
  Mix(channel);
  Mix_PlayChannel(channel, chunk, isLooping ? -1 : 0);
}

void Speakers::Stop(const SoundSource& source) {
  for (int channel = 0; channel < std::ssize(voices); ++channel) {
    if (voices[channel].source.Get() == &source) Mix_HaltChannel(channel);
  }
}

void Speakers::Settle() {
  for (int channel = 0; channel < std::ssize(voices); ++channel) {
    // A voice stays in its slot after its sound ends, so both the source and the channel are
    // checked.
    if (voices[channel].source && Mix_Playing(channel)) Mix(channel);
  }
}

Mix_Chunk* Speakers::Decoded(const Sound& sound) {
  // A failed load leaves a null entry, so the file is not read, nor its error logged, a second
  // time.
  const auto [entry, isNew] = chunks.try_emplace(sound.GetIdentity());
  if (isNew) {
    const std::string bytes = ReadAssetFile(sound.File());
    entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), ToInt(bytes.size())), 1));
    if (!entry->second) LogError("sound {}: {}", sound.Name(), Mix_GetError());
  }
  return entry->second.get();
}

void Speakers::Mix(int channel) const {
  const Voice& voice = voices[channel];
  const Vector2 ears = voice.source->Loudness() * voice.volume;
  const float loudest = std::max(ears.x, ears.y);
  // The volume carries the louder ear and the panning the ratio: ears of 0.5 and 0.1 give half
  // volume, panned 255 and 51.
  Mix_Volume(channel, RoundToInt(Clamp01(loudest) * MIX_MAX_VOLUME));
  // Silence needs no panning, and would divide by zero below.
  if (loudest <= 0) return;
  Mix_SetPanning(channel, RoundToInt(ears.x / loudest * SDL_MAX_UINT8),
                 RoundToInt(ears.y / loudest * SDL_MAX_UINT8));
}

void Speakers::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

}  // namespace engine
