#pragma once

#include "engine/base/objects/object.h"
#include "engine/base/values/math.h"

namespace engine {

class ComputeBuffer;
class Material;
class Mesh;

/// Draws a mesh as many times as the GPU says, among the opaque surfaces.
///
/// The instances are the records of the material's buffer "_Instances". The vertex shader declares
/// their members in order, as inputs from location 4 on: floats, vectors and ints, without padding.
/// A count beyond the buffer's capacity is cut down to it.
struct IndirectDraw {
  Ref<Mesh> mesh;
  Ref<Material> material;  ///< It also decides whether the instances cast shadows.
  /// Five words: index count, instance count, first index, base vertex, and 0.
  Ref<ComputeBuffer> arguments;
  Bounds bounds;  ///< In the world, around all instances.
  int layer = 0;
};

}  // namespace engine
