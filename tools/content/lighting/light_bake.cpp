// Bakes the light map of each `LightSet`: a texel for every vertex of its surfaces.

#include "engine/models/mesh.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/light_set.h"
#include "engine/render/mesh_renderer.h"
#include "tools/content/parallel.h"
#include "tools/content/shapes/ray_caster.h"
#include "tools/content/steps.h"
#include "tools/content/textures/texture_output.h"

namespace content {
namespace {

using engine::Geometry;
using engine::Vector3;

constexpr int kMapWidth = 256;
/// The light that a full texel stands for, as in content/shaders/_lighting.glsl.
constexpr float kBrightest = 4;
/// The share of a lamp that arrives by bouncing, whatever is in the way.
constexpr float kBounce = 0.18f;
/// Shadow rays aim at the corners of a box of this half width around a lamp, for soft edges.
constexpr float kLampRadius = 0.2f;
/// They stop this short, so that a lamp's own shade does not put it out.
constexpr float kLampClearance = 0.4f;
constexpr float kSunDistance = 100;
constexpr int kShadowRays = 8;
/// A vertex is lit a little way into its faces and above them, as it may itself lie inside a wall.
constexpr float kInset = 0.1f, kLift = 0.03f;

struct Lamp {
  bool isDirectional;
  Vector3 position;
  Vector3 forward;
  Vector3 radiance;
  float range;
};

std::vector<Lamp> LampsOf(const engine::LightSet& set) {
  std::vector<Lamp> lamps;
  for (const auto& light : set.GetNode().GetAllInChildren<engine::Light>()) {
    if (!light->IsBaked()) continue;
    lamps.push_back({light->Type() == engine::LightType::Directional, light->GetNode().Position(),
                     light->GetNode().Forward(), light->Radiance(), light->Range()});
  }
  return lamps;
}

std::vector<Vector3> SamplePoints(const Geometry& geometry) {
  std::vector<Vector3> points(geometry.positions.size());
  const Geometry::Indices indices = geometry.AllIndices();
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const std::span corners(&indices[first], 3);
    Vector3 center;
    for (const auto corner : corners) center += geometry.positions[corner] / 3.0f;
    for (const auto corner : corners) points[corner] += center - geometry.positions[corner];
  }
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vector3 inwards = engine::MoveTowards(Vector3(), points[index], kInset);
    points[index] = geometry.positions[index] + inwards + geometry.normals[index] * kLift;
  }
  return points;
}

/// The share of a lamp at `source` that can be seen from `point`.
float Visibility(const RayCaster& caster, Vector3 point, Vector3 source) {
  int unblocked = 0;
  for (int corner = 0; corner < kShadowRays; ++corner) {
    const Vector3 offset = Vector3(corner % 2, corner / 2 % 2, corner / 4) * 2.0f - 1.0f;
    const Vector3 toLamp = source + offset * kLampRadius - point;
    const float reach = glm::length(toLamp) - kLampClearance;
    if (reach <= 0 || !caster.Cast({point, glm::normalize(toLamp)}, reach)) ++unblocked;
  }
  return static_cast<float>(unblocked) / kShadowRays;
}

Vector3 LightFrom(const Lamp& lamp, const RayCaster& caster, Vector3 point, Vector3 normal) {
  const Vector3 source = lamp.isDirectional ? point - lamp.forward * kSunDistance : lamp.position;
  const float falloff =
      lamp.isDirectional ? 1 : engine::PointLightFalloff(glm::distance(point, source), lamp.range);
  const float facing = glm::dot(normal, engine::Normalized(source - point));
  const float direct = falloff > 0 && facing > 0 ? facing * Visibility(caster, point, source) : 0;
  return lamp.radiance * falloff * (direct + kBounce);
}

void BakeLightSet(SceneJob& job, engine::Component& component) {
  const auto& set = static_cast<const engine::LightSet&>(component);
  Geometry surfaces, blockers;
  for (const auto& renderer : set.Surfaces()) {
    const Geometry& geometry = renderer->GetMesh()->GetGeometry();
    surfaces.Append(geometry, renderer->GetNode().LocalToWorld());
    if (renderer->CastsShadows()) blockers.Append(geometry, renderer->GetNode().LocalToWorld());
  }
  const RayCaster caster(blockers);
  const std::vector<Lamp> lamps = LampsOf(set);
  const std::vector<Vector3> points = SamplePoints(surfaces);

  engine::Image map({kMapWidth, points.size() / kMapWidth + 1});
  ParallelFor(points.size(), [&](std::size_t index) {
    Vector3 light;
    for (const Lamp& lamp : lamps) {
      light += LightFrom(lamp, caster, points[index], surfaces.normals[index]);
    }
    const Vector3 stored = glm::sqrt(light / kBrightest);
    map.pixels[index] = engine::Pixel::From({stored.x, stored.y, stored.z});
  });

  const std::string name = job.Name() + "/light/" + set.GetNode().Path();
  AddTexture(job, name, {.size = map.size, .isSmooth = false},
             std::as_bytes(std::span(map.pixels)));
  job.SetField(component, "lightMaps", engine::Value::List{name});
}

}  // namespace

CONTENT_SCENE_BAKE("LightSet", BakeLightSet);

}  // namespace content
