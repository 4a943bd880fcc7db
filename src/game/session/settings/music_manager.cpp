/*
 * Plays music as a chain: each clip starts a routine that waits for the clip's length and then
 * draws the next one. The first clip waits until `SettingManager` has applied the stored volumes.
 * The volume of effects takes another path: a field, the click sounds and a signal that
 * `SoundHandler` listens to.
 */
#include "game/session/settings/music_manager.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/widgets/controls/click_sounds.h"
#include "game/session/settings/setting_manager.h"

namespace session {

ENGINE_REGISTER(MusicManager);

void MusicManager::Describe(engine::Fields<MusicManager>& fields) {
  fields.Optional("clips", &MusicManager::clips);
}

float MusicManager::SoundVolume() { return Instance() ? Instance()->soundVolume : 1; }

void MusicManager::SetSoundValue(float volume) {
  if (!Instance()) return;
  // Stored before the signal goes out, so a listener that reads `SoundVolume` gets the new value.
  Instance()->soundVolume = volume;
  engine::GetSystem<engine::ClickSounds>().SetVolume(volume);
  OnUpdateSound(volume);
}

void MusicManager::SetMusicValue(float volume) {
  if (Instance()) Instance()->audioSource->SetVolume(volume);
}

engine::Ref<engine::Sound> MusicManager::Sound() const { return engine::RandomOf(clips); }

void MusicManager::PlayMusic() {
  const engine::Ref<engine::Sound> clip = Sound();
  // Without a clip nothing is scheduled, so the chain rests until the next call.
  if (!clip) return;
  audioSource->SetSound(clip);
  audioSource->Play();
  nextMusic.Stop();
  nextMusic = StartRoutine(IENextMusic(clip->Length()));
}

void MusicManager::AwakeSingletone() { audioSource = GetNode().GetOrAdd<engine::SoundSource>(); }

void MusicManager::Start() { StartRoutine(PlayOnceVolumeIsSet()); }

engine::Routine MusicManager::PlayOnceVolumeIsSet() {
  co_await engine::Until(&SettingManager::IsInit);
  PlayMusic();
}

engine::Routine MusicManager::IENextMusic(float timeAwait) {
  co_await engine::RealSeconds(timeAwait);
  PlayMusic();
}

}  // namespace session
