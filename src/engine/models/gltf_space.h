#pragma once

// glTF is right-handed and keeps colours in linear light; the engine is left-handed and keeps them
// in sRGB.

#include "engine/base/values/color.h"
#include "engine/base/values/math.h"

namespace engine::gltf {

/// Mirrors X, which converts in either direction. Triangles must also reverse their order.
inline Vector3 Mirrored(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quaternion Mirrored(Quaternion turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }

Vector4 ToLinear(Color color);
Color FromLinear(Vector4 linear);

}  // namespace engine::gltf
