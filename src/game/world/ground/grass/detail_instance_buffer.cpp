#include "game/world/ground/grass/detail_instance_buffer.h"

namespace world {
namespace {

using engine::ComputeBuffer;

constexpr int kInstanceCountOffset = 4;  ///< In bytes, among the draw's arguments.
constexpr float kHeadroom = 1.1f;

static_assert(sizeof(DetailInstance) == 24);

}  // namespace

DetailInstanceBuffer::DetailInstanceBuffer(int length, int meshIndicesCount, int startIndexLocation,
                                           int baseVertexLocation, int startInstanceLocation)
    : buffer(std::make_unique<ComputeBuffer>(length, sizeof(DetailInstance))),
      countBuffer(std::make_unique<ComputeBuffer>(ComputeBuffer::Words{
          meshIndicesCount, 0, startIndexLocation, baseVertexLocation, startInstanceLocation})) {}

void DetailInstanceBuffer::Resize() {
  Buffer()->CopyCounterTo(*CountBuffer(), kInstanceCountOffset);
  if (isReadbackStarted) return;
  isReadbackStarted = true;
  countBuffer->ReadBack(kInstanceCountOffset, 1).WhenDone(this, [this](const auto& request) {
    OnReadback(request);
  });
}

void DetailInstanceBuffer::OnReadback(const engine::Operation<ComputeBuffer::Words>& request) {
  isReadbackStarted = false;
  if (!buffer || !request.Succeeded()) return;
  const int count = request.Result().at(0);
  if (count <= buffer->Count()) return;
  buffer =
      std::make_unique<ComputeBuffer>(engine::ToInt(count * kHeadroom), sizeof(DetailInstance));
}

void DetailInstanceBuffer::Dispose() {
  buffer.reset();
  countBuffer.reset();
}

}  // namespace world
