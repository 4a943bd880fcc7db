/*
 * Creates one sound source at the first click and keeps it across scenes for later ones.
 */
#include "engine/widgets/controls/click_sounds.h"

#include "engine/audio/sound_source.h"

namespace engine {

void ClickSounds::Play(Ref<Sound> sound) {
  if (!source) {
    source = Node::Create("ClickSounds")->Add<SoundSource>();
    source->GetNode().KeepAcrossScenes();
  }
  source->PlayOnce(sound, volume);
}

}  // namespace engine
