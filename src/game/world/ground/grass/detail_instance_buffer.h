#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/values/math.h"
#include "engine/render/compute/compute_buffer.h"

namespace world {

/// One tuft of grass, as the scattering kernels write it and the grass's shader reads it.
struct DetailInstance {
  engine::Vector3 Position;  ///< Of its foot, in the world.
  float Height = 0;
  float Widht = 0;
  std::int32_t Flip = 0;  ///< Its turn and its blossom: see content/shaders/grass/_tuft.glsl.
};

/// The tufts of one frame, and the arguments of the draw that shows them. Their number stays on the
/// GPU; a copy that arrives some frames later only serves to make room for more.
class DetailInstanceBuffer : public engine::Object {
 public:
  DetailInstanceBuffer(int length, int meshIndicesCount, int startIndexLocation,
                       int baseVertexLocation, int startInstanceLocation);

  engine::Ref<engine::ComputeBuffer> Buffer() const { return buffer.get(); }
  engine::Ref<engine::ComputeBuffer> CountBuffer() const { return countBuffer.get(); }

  /// Call it after each scattering. It hands the count to the draw, and asks for a copy.
  void Resize();
  void OnReadback(const engine::Operation<engine::ComputeBuffer::Words>& request);
  void Dispose();

 private:
  std::unique_ptr<engine::ComputeBuffer> buffer;
  std::unique_ptr<engine::ComputeBuffer> countBuffer;
  bool isReadbackStarted = false;
};

}  // namespace world
