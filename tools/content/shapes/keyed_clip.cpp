/*
 * Turns the few keys of a clip into a dense Motion that can be played without knowing about
 * easing. Bake runs each joint's three curves through Resample, which adds a closing key where
 * needed and samples every span with Between. A key holds its value in x, y, z and its time in w.
 * Curves are eased as plain vectors and converted to joint values only afterwards.
 */
#include "tools/content/shapes/keyed_clip.h"

#include "engine/base/fields/fields.h"

namespace content {
namespace {

using engine::Vector3;
using engine::Vector4;
using Curve = std::vector<Vector4>;

constexpr float kSamplesPerSecond = 30;

Vector3 SlopeAfter(const Curve& keys, std::size_t key) {
  return Vector3(keys[key + 1] - keys[key]) / (keys[key + 1].w - keys[key].w);
}

/// The speed at a key: none at a turning point, so that a joint never overshoots its keys.
Vector3 SpeedAt(const Curve& keys, std::size_t key, bool loop) {
  // In a loop the last key stands for the same moment as the first, so there are `last` spans to
  // wrap around. With four keys, keys 0 and 3 both use spans 2 and 0, and so the clip passes its
  // seam at an even speed.
  const std::size_t last = keys.size() - 1;
  if (!loop && (key == 0 || key == last)) return {};
  const Vector3 before = SlopeAfter(keys, (key + last - 1) % last);
  const Vector3 after = SlopeAfter(keys, key % last);
  Vector3 speed;
  for (int axis = 0; axis < 3; ++axis) {
    const float product = before[axis] * after[axis];
    // The harmonic mean stays near the gentler slope: 2 and 6 give 2 * 12 / 8 = 3.
    if (product > 0) speed[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return speed;
}

/// The value at share `t` of the way from a key to the next.
Vector3 Between(const Curve& keys, std::size_t key, float t, const KeyedClip& clip) {
  const Vector3 from = keys[key], to = keys[key + 1];
  if (clip.linear) return glm::mix(from, to, t);
  // With the smoothstep below this makes a cubic Hermite curve. The bend vanishes at t = 0 and t =
  // 1, so keys are met exactly; the span turns speeds per second into speeds per share.
  const Vector3 bend =
      SpeedAt(keys, key, clip.loop) * (1 - t) - SpeedAt(keys, key + 1, clip.loop) * t;
  return glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, t)) +
         bend * (t * (1 - t) * (keys[key + 1].w - keys[key].w));
}

template <class Convert>
auto Resample(Curve keys, const KeyedClip& clip, Convert convert) {
  engine::Keys<decltype(convert(Vector3()))> samples;
  if (keys.empty()) return samples;
  // Keys that stop early are closed at the clip's end: a loop returns to its first key, other
  // clips hold their last.
  if (keys.back().w < clip.length) {
    keys.emplace_back(Vector3(clip.loop ? keys.front() : keys.back()), clip.length);
  }

  for (std::size_t key = 0; key + 1 < keys.size(); ++key) {
    const float span = keys[key + 1].w - keys[key].w;
    if (span <= 0) throw engine::Error("clip {}: the times of its poses must rise", clip.name);
    // Equal neighbors have a slope of 0 and therefore no speed at either end, so one sample
    // describes the whole span. Otherwise a span of 0.25 seconds gives ceil(7.5) = 8 steps.
    const bool isStill = Vector3(keys[key]) == Vector3(keys[key + 1]);
    const int steps = isStill ? 1 : engine::CeilToInt(span * kSamplesPerSecond);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      samples.times.push_back(keys[key].w + span * t);
      samples.values.push_back(convert(Between(keys, key, t, clip)));
    }
  }
  // Each span yields its start but not its end, so the last key is still due.
  samples.times.push_back(keys.back().w);
  samples.values.push_back(convert(keys.back()));
  return samples;
}

}  // namespace

void KeyedJoint::Describe(engine::Fields<KeyedJoint>& fields) {
  fields.Required("joint", &KeyedJoint::joint);
  fields.Optional("move", &KeyedJoint::move);
  fields.Optional("turn", &KeyedJoint::turn);
  fields.Optional("scale", &KeyedJoint::scale);
}

void KeyedClip::Describe(engine::Fields<KeyedClip>& fields) {
  fields.Required("name", &KeyedClip::name);
  fields.Required("length", &KeyedClip::length);
  fields.Optional("loop", &KeyedClip::loop);
  fields.Optional("linear", &KeyedClip::linear);
  fields.Optional("joints", &KeyedClip::joints);
  fields.Optional("events", &KeyedClip::events);
}

engine::Motion KeyedClip::Bake(const engine::ModelData& model) const {
  engine::Motion motion{.name = name, .length = length, .isLooping = loop, .events = events};
  for (const KeyedJoint& keyed : joints) {
    const engine::ModelNode* rest = model.FindNode(keyed.joint);
    if (!rest) throw engine::Error("clip {}: there is no joint \"{}\"", name, keyed.joint);
    // Moves are added to the joint's rest position and turns applied after its rest rotation, in
    // its own axes; scales are used as given. As angles are eased before Euler, a turn from 0 to
    // 360 goes all the way round.
    motion.tracks.push_back({
        keyed.joint,
        Resample(keyed.move, *this, [&](Vector3 move) { return rest->position + move; }),
        Resample(keyed.turn, *this,
                 [&](Vector3 turn) { return rest->rotation * engine::Euler(turn); }),
        Resample(keyed.scale, *this, [](Vector3 scale) { return scale; }),
    });
  }
  return motion;
}

}  // namespace content
