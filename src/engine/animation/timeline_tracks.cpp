// The kinds of track that content can put on a timeline. Times are seconds, in rising order.

#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/base/fields/fields.h"
#include "engine/models/clip.h"

namespace engine {
namespace {

/// A track made of entries that each have a `time`.
template <class Entry>
class KeyedTrack : public Track {
 public:
  float End() const override { return keys.empty() ? 0 : keys.back().time; }

 protected:
  /// The last entry that `time` has reached, or else the first. None when there are no entries.
  const Entry* KeyAt(float time) const {
    if (keys.empty()) return nullptr;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Entry::time);
    return next == keys.begin() ? &*next : &*std::prev(next);
  }

  std::span<const Entry> KeysBetween(float from, float to) const {
    return {std::ranges::lower_bound(keys, from, {}, &Entry::time),
            std::ranges::lower_bound(keys, std::max(from, to), {}, &Entry::time)};
  }

  std::vector<Entry> keys;
};

struct TransformKey {
  static void Describe(Fields<TransformKey>& fields) {
    fields.Required("time", &TransformKey::time);
    fields.Optional("position", &TransformKey::position);
    fields.Optional("rotation", &TransformKey::rotation);
    fields.Optional("scale", &TransformKey::scale);
    fields.Optional("isEased", &TransformKey::isEased);
  }

  float time = 0;
  // What a key leaves out does not change on the way to or from it.
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  std::optional<Vector3> scale;
  bool isEased = true;  ///< Whether the way to this key starts and ends gently.
};

/// Moves a node through local poses. Two keys at one time make a cut.
class TransformTrack : public KeyedTrack<TransformKey> {
 public:
  static void Describe(Fields<TransformTrack>& fields) {
    fields.Required("target", &TransformTrack::target);
    fields.Required("keys", &TransformTrack::keys);
  }

  void Show(float time) override {
    const TransformKey* from = KeyAt(time);
    if (!from || !target) return;
    const TransformKey& to = from == &keys.back() ? *from : *std::next(from);
    float share = InverseLerp(from->time, to.time, time);
    if (to.isEased) share = glm::smoothstep(0.0f, 1.0f, share);

    if (const auto& start = from->position) {
      target->SetLocalPosition(Lerp(*start, to.position.value_or(*start), share));
    }
    if (const auto& start = from->rotation) {
      target->SetLocalRotation(Slerp(*start, to.rotation.value_or(*start), share));
    }
    if (const auto& start = from->scale) {
      target->SetLocalScale(Lerp(*start, to.scale.value_or(*start), share));
    }
  }

 private:
  Ref<Node> target;
};
ENGINE_REGISTER(TransformTrack);

struct ActivationKey {
  static void Describe(Fields<ActivationKey>& fields) {
    fields.Required("time", &ActivationKey::time);
    fields.Required("active", &ActivationKey::isActive);
  }

  float time = 0;
  bool isActive = false;
};

/// Switches a node on and off. Before the first key it is the opposite of that key.
class ActivationTrack : public KeyedTrack<ActivationKey> {
 public:
  static void Describe(Fields<ActivationTrack>& fields) {
    fields.Required("target", &ActivationTrack::target);
    fields.Required("keys", &ActivationTrack::keys);
  }

  void Show(float time) override {
    const ActivationKey* key = KeyAt(time);
    if (key && target) target->SetActive(time >= key->time ? key->isActive : !key->isActive);
  }

 private:
  Ref<Node> target;
};
ENGINE_REGISTER(ActivationTrack);

struct ClipKey {
  static void Describe(Fields<ClipKey>& fields) {
    fields.Required("time", &ClipKey::time);
    fields.Required("clip", &ClipKey::clip);
    fields.Optional("fade", &ClipKey::fade);
  }

  float time = 0;
  Ref<Clip> clip;
  float fade = 0.2f;  ///< Seconds over which it takes over from the clip before.
};

/// Plays one clip after another on the joints below a node, over whatever an animator does there.
class AnimationTrack : public KeyedTrack<ClipKey> {
 public:
  static void Describe(Fields<AnimationTrack>& fields) {
    fields.Required("target", &AnimationTrack::target);
    fields.Required("keys", &AnimationTrack::keys);
  }

  float End() const override {
    return keys.empty() ? 0 : keys.back().time + keys.back().clip->Length();
  }

  void Show(float time) override {
    const ClipKey* key = KeyAt(time);
    if (!key || !target) return;
    const bool isFading = key != &keys.front() && time < key->time + key->fade;
    const float presence = isFading ? (time - key->time) / key->fade : 1;
    if (isFading) Mix(*std::prev(key), time, 1 - presence);
    Mix(*key, time, presence);
    rig.Apply();
  }

 private:
  void Mix(const ClipKey& key, float time, float weight) {
    const float passes = std::max(time - key.time, 0.0f) / std::max(key.clip->Length(), kFixedStep);
    rig.Mix(*target, *key.clip, TimeInClip(*key.clip, passes), weight);
  }

  Ref<Node> target;
  Rig rig;
};
ENGINE_REGISTER(AnimationTrack);

struct SoundKey {
  static void Describe(Fields<SoundKey>& fields) {
    fields.Required("time", &SoundKey::time);
    fields.Required("sound", &SoundKey::sound);
  }

  float time = 0;
  Ref<Sound> sound;
};

/// Plays sounds through a source.
class SoundTrack : public KeyedTrack<SoundKey> {
 public:
  static void Describe(Fields<SoundTrack>& fields) {
    fields.Required("target", &SoundTrack::target);
    fields.Required("keys", &SoundTrack::keys);
  }

  void Pass(float from, float to) override {
    for (const SoundKey& key : KeysBetween(from, to)) target->PlayOnce(key.sound);
  }

 private:
  Ref<SoundSource> target;
};
ENGINE_REGISTER(SoundTrack);

struct ActionKey {
  static void Describe(Fields<ActionKey>& fields) {
    fields.Required("time", &ActionKey::time);
    fields.Required("action", &ActionKey::action);
  }

  float time = 0;
  ActionCall action;
};

/// Calls actions of components.
class ActionTrack : public KeyedTrack<ActionKey> {
 public:
  static void Describe(Fields<ActionTrack>& fields) { fields.Required("keys", &ActionTrack::keys); }

  void Pass(float from, float to) override {
    for (const ActionKey& key : KeysBetween(from, to)) key.action();
  }
};
ENGINE_REGISTER(ActionTrack);

}  // namespace
}  // namespace engine
