/*
 * Converts colours between the engine's sRGB and linear light; alpha passes through unchanged in
 * both directions.
 */
#include "engine/models/gltf_space.h"

#include <glm/gtc/color_space.hpp>

namespace engine::gltf {

Vector4 ToLinear(Color color) {
  return glm::convertSRGBToLinear(Vector4(color.r, color.g, color.b, color.a));
}

Color FromLinear(Vector4 linear) {
  const Vector4 encoded = glm::convertLinearToSRGB(linear);
  return {encoded.x, encoded.y, encoded.z, encoded.w};
}

}  // namespace engine::gltf
