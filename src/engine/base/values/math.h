#pragma once

// X is right, Y is up and Z is forward (left-handed). Angles are in degrees.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;  ///< Vectors start as zero,
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;  ///< and rotations and matrices as the identity.
using Matrix = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

// Numbers

/// Unlike `std::clamp`, gives `min` for NaN and accepts `min > max`.
template <class T>
T Clamp(T value, T min, T max) {
  if (!(value >= min)) return min;
  return value > max ? max : value;
}

inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Drops the fraction. NaN gives 0, and what does not fit gives the nearest `int`.
int ToInt(double value);
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

/// Sums and products that stop at the ends of `int`, for numbers that come from outside.
inline int SaturatedSum(int a, int b) { return ToInt(static_cast<double>(a) + b); }
inline int SaturatedProduct(int a, int b) { return ToInt(static_cast<double>(a) * b); }

/// `from` at `t` <= 0, `to` at `t` >= 1. Serves numbers, vectors and colours.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// One step of at most `maxStep` that never passes the target.
float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

// Vectors

/// The direction of `vector`, or zero when it has none.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

/// `vector` without its height.
inline Vector3 Flat(Vector3 vector) { return {vector.x, 0, vector.z}; }

/// The angle between two directions, in [0, 180]; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);

// Rotations

/// Roll (z), then pitch (x), then yaw (y). Positive yaw turns right, positive pitch looks down, and
/// positive roll takes +X to +Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }

/// The reverse of `Euler`, each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns +Z to `forward`, with +Y as near to `up` as it can be. A zero `forward` turns nothing.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// The shortest turn that takes one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// The angle between two rotations, in [0, 180].
float Angle(Quaternion from, Quaternion to);

/// Along the shorter arc, with `t` clamped to [0, 1].
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Shapes

struct Ray {
  Vector3 origin;
  Vector3 direction = kForward;  ///< Of unit length.

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
  Vector3 min;
  Vector3 max;

  static Bounds Around(Vector3 center, Vector3 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  bool Contains(Vector3 point) const { return glm::clamp(point, min, max) == point; }
  Bounds Including(const Bounds& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  /// The smallest box that holds this one after `matrix` has moved it.
  Bounds Transformed(const Matrix& matrix) const;
};

}  // namespace engine
