/*
 * Holds a scene's sky, ambient, fog and baked light, and picks the instance that counts. Describe
 * covers what a scene may set; `lightMaps`, `probes` and `globals` are left to code, such as
 * LightSet::OnEnable, which writes the light maps into Current.
 */
#include "engine/render/lighting/environment.h"

#include "engine/base/fields/fields.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"

namespace engine {

ENGINE_REGISTER(Environment);

void Environment::Describe(Fields<Environment>& fields) {
  fields.Optional("sky", &Environment::sky);
  fields.Optional("ambientSky", &Environment::ambientSky);
  fields.Optional("ambientEquator", &Environment::ambientEquator);
  fields.Optional("ambientGround", &Environment::ambientGround);
  fields.Optional("fogColor", &Environment::fogColor);
  fields.Optional("fogStart", &Environment::fogStart);
  fields.Optional("fogEnd", &Environment::fogEnd);
  fields.Optional("shadowDistance", &Environment::shadowDistance);
  fields.Optional("probePositions", &Environment::probePositions);
}

// May add a node to the scene: when no environment is enabled or waiting, one is created on the
// spot.
Environment& Environment::Current() {
  if (!Enabled().empty()) return *Enabled().back();
  // While a scene is starting up, its own may be there without having been enabled yet.
  if (const auto waiting = FindComponent<Environment>()) return *waiting;
  return *Node::Create("Environment")->Add<Environment>();
}

// Gives each described position its probe, as ProbeAt pairs the two lists by index.
void Environment::OnCreate() { probes.resize(probePositions.size()); }

LightProbe Environment::ProbeAt(Vector3 position) const {
  constexpr float kNearest = 0.01f;  // Keeps the weight finite on top of a probe.
  LightProbe sum;
  float totalWeight = 0;
  for (std::size_t index = 0; index < std::min(probes.size(), probePositions.size()); ++index) {
    const Vector3 offset = probePositions[index] - position;
    // The weight falls with about the sixth power of distance: a probe 1 away gets 1 / 1.01³,
    // about 0.97, and one 2 away 1 / 4.01³, about 0.016. Right on a probe it is about a million.
    const float weight = 1 / std::pow(glm::dot(offset, offset) + kNearest, 3.0f);
    sum.Add(probes[index], weight);
    totalWeight += weight;
  }
  LightProbe mean;
  // Without probes the total is 0, and the division is skipped.
  if (totalWeight > 0) mean.Add(sum, 1 / totalWeight);
  return mean;
}

}  // namespace engine
