#pragma once

#include "engine/scene/system.h"

namespace engine {

class Sound;
class SoundSource;

/// Plays the sounds of controls from a source of its own, so that a click outlasts the screen that
/// it closes.
class ClickSounds : public System {
 public:
  void SetVolume(float value) { volume = value; }  ///< From 0 to 1.
  void Play(Ref<Sound> sound);

 private:
  Ref<SoundSource> source;
  float volume = 1;
};

}  // namespace engine
