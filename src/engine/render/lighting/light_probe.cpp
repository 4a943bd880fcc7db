/*
 * Stores light from all directions as nine coefficients per channel and evaluates them for a
 * normal. Adding lights and evaluating share BasisAt, so the order of its terms, of `kShares` and
 * of the named indices has to agree.
 */
#include "engine/render/lighting/light_probe.h"

#include "engine/render/lighting/light.h"

namespace engine {
namespace {

constexpr int kCount = 9;
constexpr int kConstant = 0, kHeight = 1, kHeightSquared = 6;

std::array<float, kCount> BasisAt(Vector3 direction) {
  const auto [x, y, z] = std::tuple(direction.x, direction.y, direction.z);
  // Subtracting the squared length instead of 1 makes this term vanish for a zero direction, which
  // leaves only the constant.
  return {
      1, y, z, x, x * y, y * z, 3 * y * y - glm::dot(direction, direction), x * z, x * x - z * z};
}

}  // namespace

LightProbe LightProbe::FromAmbient(Color sky, Color equator, Color ground) {
  const Vector3 above = ToLinear(sky), around = ToLinear(equator), below = ToLinear(ground);
  // Chosen so that the three colours are met exactly. Straight up the terms are (around + bend) +
  // (above - below) / 2 + 2 * bend, which is `above`; at the horizon the last is -bend, which
  // leaves `around`.
  const Vector3 bend = ((above + below) * 0.5f - around) / 3.0f;
  LightProbe probe;
  probe.coefficients[kConstant] = around + bend;
  probe.coefficients[kHeight] = (above - below) * 0.5f;
  probe.coefficients[kHeightSquared] = bend;
  return probe;
}

void LightProbe::AddDirectionalLight(Vector3 direction, Color color, float intensity) {
  // Each basis function's share of max(cosine, 0).
  constexpr std::array<float, kCount> kShares = {1 / 4.0f,  1 / 2.0f,   1 / 2.0f,
                                                 1 / 2.0f,  15 / 16.0f, 15 / 16.0f,
                                                 5 / 64.0f, 15 / 16.0f, 15 / 64.0f};
  const std::array basis = BasisAt(Normalized(direction));
  for (int index = 0; index < kCount; ++index) {
    coefficients[index] += ToLinear(color) * (intensity * kShares[index] * basis[index]);
  }
}

void LightProbe::Add(const LightProbe& other, float weight) {
  for (int index = 0; index < kCount; ++index) {
    coefficients[index] += other.coefficients[index] * weight;
  }
}

Vector3 LightProbe::Evaluate(Vector3 normal) const {
  const std::array basis = BasisAt(normal);
  Vector3 light;
  for (int index = 0; index < kCount; ++index) light += coefficients[index] * basis[index];
  // Nine terms only approximate the cosine and dip below zero: at 120 degrees from a light of
  // strength 1 they give about -0.04.
  return glm::max(light, 0.0f);
}

}  // namespace engine
