/*
 * Emits particles as small birth records and works out their look from age when they are drawn.
 * `Begin` sets the clock of a run, `CatchUp` adds the records that have come due by game time, and
 * `Submit` calls it before turning each living particle into a quad. Choices of chance are hashed
 * from a particle's seed, so they need no storage and come out the same in each frame. `Stop` just
 * brings the end of the run forward.
 */
#include "engine/render/effects/particle_emitter.h"

#include "engine/base/fields/fields.h"
#include "engine/render/camera.h"
#include "engine/render/hash.h"
#include "engine/render/materials/material.h"
#include "engine/render/pipeline/draw_list.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kFlutterSpeed = 1.7f;  ///< In radians a second.

/// The things that chance decides about a particle.
enum class Trait { X, Y, Z, Tilt, Heading, Speed, Lifetime, Size, Turn, Spin };

/// From 0 to 1, and always the same for one trait of one particle.
float Chance(std::uint64_t seed, Trait trait) {
  // The highest result is 65535 / 65536, so 1 itself never comes out.
  constexpr std::size_t kSteps = 1 << 16;
  // Hashing the two side by side would only shift one number, and line a burst up in a spiral.
  return static_cast<float>(HashOf(seed + static_cast<std::uint64_t>(trait)) % kSteps) / kSteps;
}

float Within(Vector2 range, std::uint64_t seed, Trait trait) {
  return Lerp(range.x, range.y, Chance(seed, trait));
}

// Uses the same three traits each time, so independent vectors for one particle need different
// seeds.
Vector3 ChanceVector(std::uint64_t seed) {
  return {Chance(seed, Trait::X), Chance(seed, Trait::Y), Chance(seed, Trait::Z)};
}

/// Rises from 0 to 1 over the first `share` of the way.
float Ramp(float progress, float share) { return share > 0 ? Clamp01(progress / share) : 1; }

}  // namespace

ENGINE_REGISTER(ParticleEmitter);

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  fields.Base<Drawable>();
  fields.Optional("playsOnEnable", &ParticleEmitter::playsOnEnable);
  fields.Optional("isPrewarmed", &ParticleEmitter::isPrewarmed);
  fields.Optional("burst", &ParticleEmitter::burst);
  fields.Optional("rate", &ParticleEmitter::rate);
  fields.Optional("duration", &ParticleEmitter::duration);
  fields.Optional("boxCenter", &ParticleEmitter::boxCenter);
  fields.Optional("boxSize", &ParticleEmitter::boxSize);
  fields.Optional("lifetime", &ParticleEmitter::lifetime);
  fields.Optional("speed", &ParticleEmitter::speed);
  fields.Optional("spread", &ParticleEmitter::spread);
  fields.Optional("gravity", &ParticleEmitter::gravity);
  fields.Optional("drag", &ParticleEmitter::drag);
  fields.Optional("wind", &ParticleEmitter::wind);
  fields.Optional("flutter", &ParticleEmitter::flutter);
  fields.Optional("size", &ParticleEmitter::size);
  fields.Optional("growth", &ParticleEmitter::growth);
  fields.Optional("spin", &ParticleEmitter::spin);
  fields.Optional("startColor", &ParticleEmitter::startColor);
  fields.Optional("endTint", &ParticleEmitter::endTint);
  fields.Optional("fade", &ParticleEmitter::fade);
  fields.Action("Play", &ParticleEmitter::Play);
  fields.Action("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (playsOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  particles.clear();
  // Without this, an endless emitter would not start when enabled again, since `Begin` would take
  // it for still running.
  hasRun = false;
}

void ParticleEmitter::Play() {
  for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : GetNode().GetAllInChildren<ParticleEmitter>()) {
    // The minimum keeps an end that has already passed. Moving it up to now would make `CatchUp`
    // emit particles for the time since.
    emitter->stopTime = std::min(emitter->stopTime, GameTime());
  }
}

bool ParticleEmitter::IsEmitting() const { return hasRun && GameTime() < stopTime; }

void ParticleEmitter::SetBox(Vector3 center, Vector3 size) {
  boxCenter = center;
  boxSize = size;
}

void ParticleEmitter::Begin() {
  // After `Stop` an endless run has a finite end, so it passes this check and starts afresh.
  if (hasRun && stopTime == kNever) return;
  // Particles still due from the old run must be emitted before its start time and numbering are
  // overwritten.
  CatchUp();
  const bool isEndless = rate > 0 && duration <= 0;
  // Prewarming sets the start back by the upper lifetime; with { 1, 3 } the run began three
  // seconds ago, and `CatchUp` fills in what was born since.
  startTime = GameTime() - (isPrewarmed ? lifetime.y : 0);
  stopTime = isEndless ? kNever : startTime + duration;
  nextNumber = 0;
  hasRun = true;
}

/// Emits what has come due since it last looked, and drops what has died.
void ParticleEmitter::CatchUp() {
  if (!hasRun) return;
  // Anything born before this has outlived even the longest lifetime.
  const double oldestBirth = GameTime() - std::max(lifetime.x, lifetime.y);
  // The burst does not look at `stopTime`, so an emitter with rate 0 and duration 0 still throws
  // it out. `nextNumber` then stands past the burst, which keeps it from repeating.
  for (; nextNumber < burst; ++nextNumber) Emit(nextNumber, startTime);
  if (rate > 0) {
    // The first number not born before `time`. With a burst of 12 and a rate of 10, 0.25 seconds
    // gives 12 + ceil(2.5) = 15, so numbers 12, 13 and 14 are due, born at 0, 0.1 and 0.2.
    const auto numberAt = [&](double time) {
      return burst + static_cast<std::int64_t>(std::ceil((time - startTime) * rate));
    };
    const std::int64_t end = numberAt(std::min(GameTime(), stopTime));
    // Skips particles that would have died unseen. At rate 10, lifetime 1 and no burst, a first
    // look after 60 seconds emits numbers 590 to 599 instead of all 600.
    for (nextNumber = std::max(nextNumber, numberAt(oldestBirth)); nextNumber < end; ++nextNumber) {
      Emit(nextNumber, startTime + (nextNumber - burst) / static_cast<double>(rate));
    }
  }
  while (!particles.empty() && particles.front().birth < oldestBirth) particles.pop_front();
}

void ParticleEmitter::Emit(std::int64_t number, double birth) {
  // The start time and identity are mixed in so that a later run, or another emitter, does not
  // repeat the same pattern.
  const std::uint64_t seed = HashOf(number, startTime, GetIdentity());
  // Picking the height evenly, rather than the angle, spreads directions evenly over the cap of a
  // sphere. A spread of 60 gives heights from 1 down to 0.5, and 180 reaches -1.
  const float height = Lerp(1.0f, std::cos(glm::radians(spread)), Chance(seed, Trait::Tilt));
  // Completes a unit vector; the maximum keeps a rounding error from putting a negative number
  // under the root.
  const float reach = std::sqrt(std::max(1 - height * height, 0.0f));
  const float heading = 2 * kPi * Chance(seed, Trait::Heading);
  const Vector3 direction(reach * std::cos(heading), height, reach * std::sin(heading));
  // Place and velocity are fixed in world space here, so a particle does not follow the node
  // afterwards. The velocity takes just the node's rotation, and its scale does not change the
  // speed.
  particles.push_back({seed, birth,
                       GetNode().ToWorld(boxCenter + boxSize * (ChanceVector(seed) - 0.5f)),
                       GetNode().Rotation() * direction * Within(speed, seed, Trait::Speed)});
}

void ParticleEmitter::Submit(DrawList& list, const Camera& camera) {
  CatchUp();
  if (particles.empty()) return;
  Triangles quads{.material = &MaterialFor(0)};
  const Frustum frustum = camera.GetFrustum();
  for (const Particle& particle : particles) AddQuad(quads, particle, camera, frustum);
  // All particles may be dead or out of view.
  if (quads.indices.empty()) return;
  list.triangles.push_back({std::move(quads), GetNode().ToWorld(boxCenter)});
}

void ParticleEmitter::AddQuad(Triangles& quads, const Particle& particle, const Camera& camera,
                              const Frustum& frustum) const {
  const std::uint64_t seed = particle.seed;
  const float age = GameTime() - particle.birth;
  const float progress = age / Within(lifetime, seed, Trait::Lifetime);
  // `CatchUp` goes by the longest lifetime, so particles with a shorter one can still be in the
  // list. The negated test also rejects the NaN of age 0 over lifetime 0.
  if (!(progress < 1)) return;

  // The seconds of full speed that would cover the same distance. With drag 2, one second counts
  // as (1 - e^-2) / 2, about 0.43, and it never passes 0.5. Zero drag would divide by zero, hence
  // the plain age.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
  // The inverted seed keeps the phases unrelated to the birthplace, which draws on the same
  // traits.
  const Vector3 phases = ChanceVector(~seed) * (2 * kPi);
  // Subtracting the starting sine makes the wander zero at birth, so no particle jumps away from
  // its origin.
  const Vector3 wander = (glm::sin(phases + age * kFlutterSpeed) - glm::sin(phases)) * flutter;
  // Drag slows the first velocity alone; wind and gravity act in full. Gravity 9 pulls a particle
  // 18 units down in two seconds.
  const Vector3 center = particle.origin + particle.velocity * coasted + wind * age + wander -
                         kUp * (gravity * age * age / 2);
  const float width = Within(size, seed, Trait::Size) * Lerp(1.0f, growth, progress);
  if (!frustum.Touches(Bounds::Around(center, Vector3(width)))) return;

  Color color = startColor * Lerp(kWhite, endTint, progress);
  // With fade { 0.1, 0.4 }, alpha is halved at progress 0.05 on the way in and at 0.8 on the way
  // out. A share of 0 means no fade at that end.
  color.a *= Ramp(progress, fade.x) * Ramp(1 - progress, fade.y);
  // Without spin the pictures stay upright instead of starting at chance angles.
  const float firstTurn = spin != 0 ? 360 * Chance(seed, Trait::Turn) : 0;
  const float turn = firstTurn + Within({-spin, spin}, seed, Trait::Spin) * age;
  // The turn is applied first, about the picture's own forward axis, and then the camera's
  // rotation, so a spinning quad keeps facing the camera.
  const Quaternion facing = camera.GetNode().Rotation() * AngleAxis(turn, kForward);
  const auto corner = [&](float u, float v) {
    return Triangles::Vertex{center + facing * Vector3(u - 0.5f, v - 0.5f, 0) * width,
                             {u, v},
                             Pixel::From(color),
                             Vector4(width, progress, 0, 0)};
  };
  quads.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

}  // namespace engine
