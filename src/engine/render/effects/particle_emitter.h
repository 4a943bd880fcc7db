#pragma once

#include <cstdint>
#include <deque>

#include "engine/base/values/color.h"
#include "engine/render/drawable.h"

namespace engine {

struct Frustum;
struct Triangles;

/// Throws out small pictures that face the camera. Each pair of numbers is a range to choose from.
///
///     ParticleEmitter { burst = 12, rate = 0, speed = { 2, 4 }, spread = 60, gravity = 9 }
///
/// A particle's whole flight follows from its number and its age, so undrawn frames cost nothing,
/// and the game's random numbers are left alone.
class ParticleEmitter : public Drawable {
 public:
  static void Describe(Fields<ParticleEmitter>& fields);

  /// Starts this emitter and those below it afresh. One that is running without end just goes on.
  void Play();
  /// Stops them from emitting. The particles in the air live on.
  void Stop();
  bool IsEmitting() const;

  /// It applies at once to the particles in the air too.
  Color StartColor() const { return startColor; }
  void SetStartColor(Color value) { startColor = value; }

  /// The box in which particles are born, in the node's space.
  void SetBox(Vector3 center, Vector3 size);

  void Submit(DrawList& list, const Camera& camera) override;

 private:
  struct Particle {
    std::uint64_t seed = 0;
    double birth = 0;  ///< In game seconds.
    Vector3 origin;
    Vector3 velocity;
  };

  std::string_view DefaultMaterial() const override { return "materials/particle"; }
  void OnEnable() override;
  void OnDisable() override;
  void Begin();
  void CatchUp();
  void Emit(std::int64_t number, double birth);
  void AddQuad(Triangles& quads, const Particle& particle, const Camera& camera,
               const Frustum& frustum) const;

  bool playsOnEnable = true;
  bool isPrewarmed = false;  ///< Starts as though it had been running for a while.
  int burst = 0;             ///< Particles at the start,
  float rate = 10;           ///< and in each second after it,
  float duration = 0;        ///< for this many seconds; 0 is without end.

  Vector3 boxCenter;
  Vector3 boxSize;
  Vector2 lifetime{1, 1};  ///< In seconds.
  Vector2 speed{1, 1};
  float spread = 20;  ///< Degrees off the node's up axis; 180 is every way.
  float gravity = 0;  ///< Downward, in units a second squared.
  float drag = 0;     ///< The rate at which the first speed dies away, a second.
  Vector3 wind;       ///< A steady drift, in the world.
  float flutter = 0;  ///< How far a particle wanders off its course.

  Vector2 size{0.2f, 0.2f};
  float growth = 1;  ///< The size at death, as a multiple of that at birth.
  float spin = 0;    ///< At most this many degrees a second, either way.
  Color startColor;
  Color endTint;             ///< Multiplies the colour more and more with age.
  Vector2 fade{0.1f, 0.4f};  ///< The shares of its life spent fading in and fading out.

  std::deque<Particle> particles;
  double startTime = 0;
  double stopTime = 0;
  std::int64_t nextNumber = 0;  ///< Of this run; those of the burst come first.
  bool hasRun = false;
};

}  // namespace engine
