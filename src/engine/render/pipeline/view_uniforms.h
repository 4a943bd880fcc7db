#pragma once

// The values that content/shaders/_common.glsl and _lighting.glsl declare.

#include <string>

#include "engine/render/materials/shader_properties.h"

namespace engine {

class Camera;
class Environment;
class Light;
struct LightProbe;

/// The brightest directional light that is not baked, if there is any.
const Light* FindSun();

/// Everything about the camera, the lights and the air, but for the shadow map. Adds to `defines`
/// what the shaders need to know as they are compiled: POINT_LIGHTS where any reaches the view.
ShaderProperties ViewUniforms(const Camera& camera, const Environment& environment,
                              std::string& defines);

/// Sets the light from all sides: the environment's ambient colours, and `baked` on top.
void SetAmbient(ShaderProperties& uniforms, const Environment& environment, LightProbe baked);

}  // namespace engine
