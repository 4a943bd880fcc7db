#pragma once

#include <vector>

#include "engine/base/objects/signal.h"
#include "game/core/singleton.h"

namespace engine {
class Sound;
class SoundSource;
}  // namespace engine

namespace session {

/// Plays music clips one after another through the sound source on its node, and holds the volume
/// of sound effects. Volumes are from 0 to 1; without a manager they cannot be changed.
class MusicManager : public core::Singleton<MusicManager> {
 public:
  static void Describe(engine::Fields<MusicManager>& fields);

  /// With the new volume of sound effects.
  static inline engine::Signal<float> OnUpdateSound;

  /// The factor for an effect that is not played through a `SoundHandler`'s source.
  static float SoundVolume();
  static void SetSoundValue(float volume);
  static void SetMusicValue(float volume);

  /// Each read draws one of the clips, if there are any.
  engine::Ref<engine::Sound> Sound() const;
  /// Starts a clip now, and another whenever one ends.
  void PlayMusic();

 private:
  void AwakeSingletone() override;
  void Start() override;
  engine::Routine PlayOnceVolumeIsSet();
  engine::Routine IENextMusic(float timeAwait);

  std::vector<engine::Ref<engine::Sound>> clips;
  engine::Ref<engine::SoundSource> audioSource;
  engine::RoutineHandle nextMusic;
  float soundVolume = 1;
};

}  // namespace session
