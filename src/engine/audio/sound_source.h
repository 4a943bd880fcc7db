#pragma once

#include "engine/scene/component.h"

namespace engine {

class Sound;

/// Marks the place from which positional sounds are heard: usually the camera.
class SoundListener : public Component {};

/// Plays sounds. It falls silent when it is disabled.
class SoundSource : public Component {
 public:
  static void Describe(Fields<SoundSource>& fields);

  Ref<Sound> GetSound() const { return sound; }
  void SetSound(Ref<Sound> value) { sound = value; }
  float Volume() const { return volume; }  ///< From 0 to 1. It also changes what is playing.
  void SetVolume(float value) { volume = Clamp01(value); }

  /// Starts its own sound from the beginning, in place of all it was playing.
  void Play();
  /// Plays another sound once, on top of what is playing.
  void PlayOnce(Ref<Sound> other, float volumeFactor = 1);
  void Stop();

  /// How loud it is in the left and in the right ear, from 0 to 1.
  Vector2 Loudness() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Ref<Sound> sound;
  float volume = 1;
  bool isLooping = false;
  bool playsOnEnable = false;
  float range = 0;  ///< The distance at which it fades out. At 0 it is heard everywhere alike.
};

}  // namespace engine
