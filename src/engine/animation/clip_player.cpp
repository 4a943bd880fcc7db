/*
 * Counts passes through one clip, poses the joints at the moment each frame reaches, and raises
 * the events between the old count and the new.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/fields/fields.h"
#include "engine/models/clip.h"

namespace engine {

ENGINE_REGISTER(ClipPlayer);

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
  fields.Required("clip", &ClipPlayer::clip);
  fields.Optional("speed", &ClipPlayer::speed);
  fields.Optional("playsOnEnable", &ClipPlayer::playsOnEnable);
  fields.Action("Play", &ClipPlayer::Play);
  fields.Action("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnEnable() {
  if (playsOnEnable) Play();
}

void ClipPlayer::Play() {
  if (!IsAnimating()) passes = 0;
  SetAnimating(true);
}

void ClipPlayer::Stop() { SetAnimating(false); }

void ClipPlayer::Animate() {
  const double before = passes;
  passes += DeltaTime() * speed / std::max(clip->Length(), kFixedStep);
  rig.Mix(GetNode(), *clip, TimeInClip(*clip, passes));
  rig.Apply();
  // Stops before the events are raised, so that a `Play` called by one starts the clip afresh
  // instead of being undone.
  if (!clip->IsLooping() && passes > 1) Stop();
  RaiseClipEvents(GetNode(), *clip, before, passes);
}

}  // namespace engine
