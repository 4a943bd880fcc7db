/*
 * Passes sounds to Speakers and works out how loud a source is at each ear. Play first stops the
 * source, even when it then has nothing to play, while PlayOnce leaves out the stop and never
 * loops. Without Speakers, without a sound or on an inactive node, neither starts anything.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound.h"
#include "engine/audio/speakers.h"
#include "engine/base/fields/fields.h"

namespace engine {
namespace {

/// The part of its range within which a source is at full volume.
constexpr float kNearShare = 0.2f;
/// How much the far ear loses of a sound that comes straight from the side.
constexpr float kHeadShadow = 0.6f;

}  // namespace

ENGINE_REGISTER(SoundListener);
ENGINE_REGISTER(SoundSource);

void SoundSource::Describe(Fields<SoundSource>& fields) {
  fields.Optional("sound", &SoundSource::sound);
  fields.Optional("volume", &SoundSource::volume);
  fields.Optional("isLooping", &SoundSource::isLooping);
  fields.Optional("playsOnEnable", &SoundSource::playsOnEnable);
  fields.Optional("range", &SoundSource::range);
  fields.Action("Play", &SoundSource::Play);
  fields.Action("Stop", &SoundSource::Stop);
}

void SoundSource::OnEnable() {
  if (playsOnEnable) Play();
}

void SoundSource::Play() {
  Stop();
  Speakers* speakers = FindSystem<Speakers>();
  if (speakers && sound && GetNode().IsActive()) speakers->Play(*this, *sound, 1, isLooping);
}

void SoundSource::PlayOnce(Ref<Sound> other, float volumeFactor) {
  Speakers* speakers = FindSystem<Speakers>();
  if (speakers && other && GetNode().IsActive()) speakers->Play(*this, *other, volumeFactor, false);
}

void SoundSource::Stop() {
  if (Speakers* speakers = FindSystem<Speakers>()) speakers->Stop(*this);
}

Vector2 SoundSource::Loudness() const {
  const Ref<SoundListener> listener = range > 0 ? FindComponent<SoundListener>() : nullptr;
  // With a range of 0 or no listener, both ears get the plain volume, wherever the source is.
  if (!listener) return Vector2(volume);

  const Node& head = listener->GetNode();
  const Vector3 offset = GetNode().Position() - head.Position();
  // With a range of 10, a source is at 1 from a distance of 2 and at 0.5 from 6, which the
  // squaring below turns into 0.25.
  const float nearness = InverseLerp(range, range * kNearShare, glm::length(offset));
  const float side = glm::dot(Normalized(offset), head.Right());
  // The left ear comes first. Straight from the right, side is 1 and the ears get 0.4 and 1; from
  // ahead, both get 1.
  const Vector2 ears{1 - kHeadShadow * Clamp01(side), 1 - kHeadShadow * Clamp01(-side)};
  return ears * volume * nearness * nearness;
}

}  // namespace engine
