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
  float Patches = 0;     ///< Where its colour lies between the lush and the sunny, from 0 to 1.
  engine::Vector2 Turn;  ///< Its cosine and sine.
};

/// The blossom of a tuft that blooms.
struct BlossomInstance {
  engine::Vector3 Position;  ///< Of its tuft's foot.
  float Height = 0;
  float Widht = 0;
  std::int32_t Kind = 0;  ///< From 1 to 3.
};

/// The tufts of one frame, and the arguments of the draw that shows them. Their number stays on the
/// GPU; a copy that arrives some frames later only serves to make room for more.
///
/// A mesh may end in triangles that only some tufts show, their blossoms. Those that bloom are
/// written a second time, to a list of their own, and only these are drawn with those triangles.
class DetailInstanceBuffer : public engine::Object {
 public:
  DetailInstanceBuffer(int length, int meshIndicesCount, int startIndexLocation,
                       int baseVertexLocation, int startInstanceLocation,
                       int blossomIndicesCount = 0);

  engine::Ref<engine::ComputeBuffer> Buffer() const { return tufts.buffer.get(); }
  engine::Ref<engine::ComputeBuffer> CountBuffer() const { return tufts.countBuffer.get(); }
  /// Empty, and never drawn, when the mesh has no blossoms.
  engine::Ref<engine::ComputeBuffer> BlossomBuffer() const { return blossoms.buffer.get(); }
  engine::Ref<engine::ComputeBuffer> BlossomCountBuffer() const {
    return blossoms.countBuffer.get();
  }
  bool HasBlossoms() const { return hasBlossoms; }

  /// Call it after each scattering. It hands the counts to the draws, and asks for copies.
  void Resize();
  void OnReadback(const engine::Operation<engine::ComputeBuffer::Words>& request);
  void Dispose();

 private:
  struct List {
    std::unique_ptr<engine::ComputeBuffer> buffer;
    std::unique_ptr<engine::ComputeBuffer> countBuffer;
    bool isReadbackStarted = false;
  };

  void Resize(List& list);
  static void Grow(List& list, const engine::Operation<engine::ComputeBuffer::Words>& request);

  List tufts;
  List blossoms;
  bool hasBlossoms;
};

}  // namespace world
