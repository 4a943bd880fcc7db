/*
 * Gathers the uniforms of one view: a copy of the environment's globals, over which the clock,
 * camera, ambient light, point lights, fog and sun are set. Lights are looked up afresh on each
 * call, and point lights in view also add a line to the caller's defines.
 */
#include "engine/render/pipeline/view_uniforms.h"

#include "engine/render/camera.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPointLights = 6;
/// A triangle that is partly in view is lit at its corners, which may lie this far out of it.
constexpr float kCornersOutOfView = 4;
/// The shaders' clock starts again after this many seconds, before a float gets too coarse.
constexpr double kClockPeriod = 3600;

void SetCamera(ShaderProperties& uniforms, const Camera& camera) {
  const Node& node = camera.GetNode();
  uniforms.SetMatrix("_WorldToClip", camera.WorldToClip());
  uniforms.SetVector("_CameraPosition", node.Position());
  uniforms.SetVector("_CameraForward", node.Forward());
  uniforms.SetVector("_CameraRight", node.Right() * camera.ViewSlope().x);
  uniforms.SetVector("_CameraUp", node.Up() * camera.ViewSlope().y);
  uniforms.SetVector("_ClipRange", Vector2(camera.NearClip(), camera.FarClip()));
}

/// The nearest of those that reach what the camera sees. Gives how many there are.
std::size_t SetPointLights(ShaderProperties& uniforms, const Camera& camera) {
  const Vector3 viewer = camera.GetNode().Position();
  const Frustum view = camera.GetFrustum();
  std::vector<Light*> lights = Light::Enabled();
  std::erase_if(lights, [&](const Light* light) {
    // Negated, so that a range that is not a number is dropped along with zero and negative ones;
    // the division by the range below relies on it.
    return light->Type() != LightType::Point || light->IsBaked() || !(light->Range() > 0) ||
           !view.Touches(Bounds::Around(light->GetNode().Position(),
                                        Vector3(2 * (light->Range() + kCornersOutOfView))));
  });
  // Taken before the list is cut, so it may exceed kMaxPointLights.
  const std::size_t count = lights.size();
  // Sorted by how near the edge of a light's reach is, not its middle: one 10 away with range 8
  // counts as 2, and comes before one 5 away with range 1, which counts as 4.
  std::ranges::stable_sort(lights, {}, [&](const Light* light) {
    return glm::distance(light->GetNode().Position(), viewer) - light->Range();
  });
  lights.resize(std::min(lights.size(), kMaxPointLights));

  std::vector<Vector4> places, colors;
  for (const Light* light : lights) {
    places.emplace_back(light->GetNode().Position(), 1 / light->Range());
    colors.emplace_back(light->Radiance(), 0);
  }
  // Padded to the full length, so that two lights still give six entries in each array, four of
  // them zero.
  places.resize(kMaxPointLights, Vector4(0));
  colors.resize(kMaxPointLights, Vector4(0));
  uniforms.SetVectors("_PointLightPlaces", std::move(places));
  uniforms.SetVectors("_PointLightColors", std::move(colors));
  return count;
}

}  // namespace

const Light* FindSun() {
  const Light* sun = nullptr;
  for (const Light* light : Light::Enabled()) {
    if (light->Type() != LightType::Directional || light->IsBaked()) continue;
    // Strictly greater, so that of equally intense suns the first one listed stays.
    if (!sun || light->Intensity() > sun->Intensity()) sun = light;
  }
  return sun;
}

ShaderProperties ViewUniforms(const Camera& camera, const Environment& environment,
                              std::string& defines) {
  ShaderProperties uniforms = environment.globals;
  uniforms.SetFloat("_Time", std::fmod(GameTime(), kClockPeriod));
  SetCamera(uniforms, camera);
  SetAmbient(uniforms, environment, {});
  // Each shader is compiled once more the first time that a lamp comes into view.
  if (SetPointLights(uniforms, camera) > 0) defines += "#define POINT_LIGHTS\n";

  uniforms.SetColor("_FogColor", environment.fogColor);
  // At least 1, so that an end at or before the start never divides by zero. From 10 to 60 the
  // depth is 50, and its inverse 0.02.
  const float fogDepth = std::max(environment.fogEnd - environment.fogStart, 1.0f);
  uniforms.SetVector("_FogRange", Vector2(environment.fogStart, 1 / fogDepth));

  // Without a sun, these three keep whatever the globals gave them, if anything.
  if (const Light* sun = FindSun()) {
    uniforms.SetVector("_SunDirection", -sun->GetNode().Forward());
    uniforms.SetVector("_SunLight", sun->Radiance());
    uniforms.SetFloat("_ShadowStrength", Clamp01(sun->ShadowStrength()));
  }
  return uniforms;
}

// Adds the environment's ambient light to its own copy of the probe, so the caller's stays as it
// was.
void SetAmbient(ShaderProperties& uniforms, const Environment& environment, LightProbe baked) {
  baked.Add(LightProbe::FromAmbient(environment.ambientSky, environment.ambientEquator,
                                    environment.ambientGround),
            1);
  std::array<Vector4, std::tuple_size_v<decltype(baked.coefficients)>> coefficients;
  std::ranges::transform(baked.coefficients, coefficients.begin(),
                         [](const Vector3& coefficient) { return Vector4(coefficient, 0); });
  static const PropertyId ambient = "_Ambient";
  uniforms.AssignVectors(ambient, coefficients);
}

}  // namespace engine
