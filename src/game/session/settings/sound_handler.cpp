/*
 * Sets the sound source on its node to the current volume of effects when it is created, then
 * follows the changes that `MusicManager` signals.
 */
#include "game/session/settings/sound_handler.h"

#include "engine/audio/sound_source.h"
#include "engine/base/fields/fields.h"
#include "game/session/settings/music_manager.h"

namespace session {

ENGINE_REGISTER(SoundHandler);

void SoundHandler::Validate(engine::Problems& problems) const {
  if (!GetComponent<engine::SoundSource>()) {
    problems.push_back("it needs a SoundSource on the same node");
  }
}

void SoundHandler::OnCreate() {
  // The signal tells only of later changes, so the present volume is read once here.
  OnUpdateSound(MusicManager::SoundVolume());
  MusicManager::OnUpdateSound.Add(this, &SoundHandler::OnUpdateSound);
}

void SoundHandler::OnUpdateSound(float value) {
  GetComponent<engine::SoundSource>()->SetVolume(value);
}

}  // namespace session
