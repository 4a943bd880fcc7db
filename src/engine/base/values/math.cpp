/*
 * Implements the angle, rotation and box helpers on top of glm. Directions go through
 * `Normalized`, which turns a very short vector into exact zero, and the functions test for that
 * zero to choose a fallback. Wrapping of angles rests on `Repeat`, and rotations are mostly built
 * through `AngleAxis`.
 */
#include "engine/base/values/math.h"

#include <limits>

namespace engine {
namespace {

constexpr float kFullTurn = 360;

/// Some direction at a right angle to `direction`.
Vector3 Perpendicular(Vector3 direction) {
  // The cross product vanishes for parallel vectors, so a steep `direction` is paired with the Z
  // axis instead of up. The sign makes straight up and straight down both give +X.
  const Vector3 other = std::abs(direction.y) < 0.9f ? kUp : kForward * -direction.y;
  return Normalized(glm::cross(other, direction));
}

}  // namespace

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Casting a double that `int` cannot hold is undefined, so the clamp must come first.
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  // -30 with a length of 360 has a floor of -1 and wraps to 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both end
  // as 0.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, kFullTurn);
  // From 10 to 350 the turn is 340, which becomes -20; exactly 180 stays positive.
  return turn > kFullTurn / 2 ? turn - kFullTurn : turn;
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target > current ? current + maxStep : current - maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
  if (glm::distance(current, target) <= maxStep) return target;
  return current + Normalized(target - current) * maxStep;
}

float Angle(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == Vector3() || to == Vector3()) return 0;
  // Sine and cosine together stay accurate near 0 and 180 degrees, where an arccosine loses
  // precision.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quaternion Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // The columns of `axes` are the turned X, Y and Z axes. This is the horizontal length of the
  // turned forward axis, which is the cosine of the pitch.
  const double level = std::hypot(axes[2].x, axes[2].z);

  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  const bool isVertical = level < 1e-5;
  // Yaw normally comes from where forward points on the ground. When that part vanishes, the
  // turned X axis supplies it. Pitch negates the height because looking down is positive.
  const glm::dvec3 radians{
      std::atan2(-axes[2].y, level),
      isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
      isVertical ? 0 : std::atan2(axes[0].y, axes[1].y)};

  // Rounding noise just below zero would otherwise read as nearly a full turn.
  const auto wrap = [](float angle) {
    return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, kFullTurn);
  };
  const Vector3 degrees(glm::degrees(radians));
  return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3()) return {};

  Vector3 right = Normalized(glm::cross(up, forward));
  // `up` is zero or parallel to `forward`, so any sideways direction will do.
  if (right == Vector3()) right = Perpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  const Vector3 axis = Normalized(glm::cross(from, Normalized(to)));
  // Equal and opposite directions both leave no axis. For opposite ones any perpendicular serves
  // for the half turn; for equal ones the angle is 0.
  return AngleAxis(Angle(from, to), axis == Vector3() ? Perpendicular(from) : axis);
}

float Angle(Quaternion from, Quaternion to) {
  const Quaternion turn = glm::conjugate(from) * to;
  const float sine = glm::length(Vector3(turn.x, turn.y, turn.z));
  // A quaternion holds the half angle, hence the doubling. `q` and `-q` are the same rotation, and
  // the absolute value picks the one that turns at most 180 degrees.
  return glm::degrees(2 * std::atan2(sine, std::abs(turn.w)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
  Vector3 size;
  // Each column shows where one axis goes, and its absolute value is that side's reach along the
  // world axes. A 2 by 1 by 1 box turned 45 degrees about Y becomes about 2.12 wide: 2 * 0.707 + 1
  // * 0.707.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vector3(matrix[axis])) * Size()[axis];
  // The 1 lets the matrix's translation move the centre; the size takes none.
  return Around(matrix * Vector4(Center(), 1), size);
}

}  // namespace engine
