#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/render/materials/image.h"

namespace engine {

class Material;
class Texture;

/// Two-sided triangles that code builds anew for a frame, and that take one draw call.
/// content/shaders/particle.glsl shows how a shader reads them.
struct Triangles {
  struct Vertex {
    Vector3 position;
    Vector2 uv;
    Pixel color;
    Vector4 extra;  ///< Whatever the shader makes of it.
  };

  /// Adds two triangles between four corners, given in order around the edge.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Ref<Material> material;
  Ref<Texture> texture;  ///< When set, it is the material's "_MainTex".
  /// On the screen, nothing is drawn outside this rectangle: left, bottom, right, top.
  std::optional<Vector4> clip;
};

}  // namespace engine
