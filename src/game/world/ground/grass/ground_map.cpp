/*
 * Relates world positions to ground maps: ToTexels does so on the CPU, and the setters give
 * shaders the centre and size they need for it.
 */
#include "game/world/ground/grass/ground_map.h"

#include "engine/render/materials/shader_properties.h"

namespace world {
namespace {

const engine::PropertyId kCenter = "_Center";
const engine::PropertyId kSize = "_Size";
const engine::PropertyId kDirtMask = "_DirtMaskTex";

}  // namespace

engine::Vector2 ToTexels(engine::Vector2 textureSize, engine::Vector3 worldPosition,
                         const engine::Bounds& bounds) {
  // With x from -10 to 30 and a map 80 texels wide, x = 0 gives 10 / 40 * 80 = 20. The bounds need
  // a width and depth above zero.
  const engine::Vector3 offset = worldPosition - bounds.min;
  return engine::Vector2(offset.x / bounds.Size().x, offset.z / bounds.Size().z) * textureSize;
}

void SetMapBounds(engine::ShaderProperties& shader, const engine::Bounds& bounds) {
  shader.SetVector(kCenter, bounds.Center());
  shader.SetVector(kSize, bounds.Size());
}

void SetDirtMask(engine::ShaderProperties& shader, engine::Ref<engine::Texture> dirtMask,
                 const engine::Bounds& bounds) {
  shader.SetTexture(kDirtMask, dirtMask);
  // Replaces any bounds set on this shader before, as the properties are the same.
  SetMapBounds(shader, bounds);
}

}  // namespace world
