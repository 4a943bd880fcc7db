#pragma once

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace engine {
class ShaderProperties;
class Texture;
}  // namespace engine

// A ground map is a texture that lies over the bounds of a location's ground, with u along x and v
// along z. content/shaders/_ground_map.glsl is the other side of this file.

namespace world {

/// The texels of a map over a terrain of that size, whose sides are rounded up to whole units.
inline engine::Vector2Int MapSize(engine::Vector3 size, int texelsPerUnit) {
  return engine::Vector2Int(engine::CeilToInt(size.x), engine::CeilToInt(size.z)) * texelsPerUnit;
}

/// How many of a kernel's square work groups it takes to cover a map.
inline engine::Vector2Int GroupsOver(engine::Vector2Int textureSize, int groupSide) {
  return (textureSize + groupSide - 1) / groupSide;
}

/// Where a point lies on a map of `textureSize` texels, neither rounded nor clamped.
engine::Vector2 ToTexels(engine::Vector2 textureSize, engine::Vector3 worldPosition,
                         const engine::Bounds& bounds);

/// Tells a shader where its maps lie.
void SetMapBounds(engine::ShaderProperties& shader, const engine::Bounds& bounds);

/// Gives a shader the map that says where the land is dirty.
void SetDirtMask(engine::ShaderProperties& shader, engine::Ref<engine::Texture> dirtMask,
                 const engine::Bounds& bounds);

}  // namespace world
