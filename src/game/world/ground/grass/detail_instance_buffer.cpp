/*
 * Keeps two GPU lists, tufts and blossoms, each a buffer of records with the arguments of its
 * indirect draw. After a scattering, Resize copies each list's counter into its arguments and
 * starts a readback. When that arrives, Grow replaces a buffer that proved too small, so the extra
 * room serves a later scattering.
 */
#include "game/world/ground/grass/detail_instance_buffer.h"

#include <algorithm>

namespace world {
namespace {

using engine::ComputeBuffer;

constexpr int kInstanceCountOffset = 4;  ///< In bytes, among the draw's arguments.
constexpr float kHeadroom = 1.1f;
/// Blossoms start with room for this share of the tufts; few tufts bloom.
constexpr int kTuftsToABlossom = 4;

// Three floats of position, three single ones and two of Turn make 32 bytes without padding, a
// layout that the shaders share.
static_assert(sizeof(DetailInstance) == 32);
static_assert(sizeof(BlossomInstance) == 24);

}  // namespace

// With 36 blade indices from 0, the blossoms' draw starts at index 36 of the same mesh. A length
// of 10 gives room for 2 blossoms, and a length of 3 still for 1.
DetailInstanceBuffer::DetailInstanceBuffer(int length, int meshIndicesCount, int startIndexLocation,
                                           int baseVertexLocation, int startInstanceLocation,
                                           int blossomIndicesCount)
    : tufts{std::make_unique<ComputeBuffer>(length, sizeof(DetailInstance)),
            std::make_unique<ComputeBuffer>(
                ComputeBuffer::Words{meshIndicesCount, 0, startIndexLocation, baseVertexLocation,
                                     startInstanceLocation})},
      blossoms{std::make_unique<ComputeBuffer>(
                   blossomIndicesCount > 0 ? std::max(length / kTuftsToABlossom, 1) : 1,
                   sizeof(BlossomInstance)),
               std::make_unique<ComputeBuffer>(ComputeBuffer::Words{
                   blossomIndicesCount, 0, startIndexLocation + meshIndicesCount,
                   baseVertexLocation, startInstanceLocation})},
      hasBlossoms(blossomIndicesCount > 0) {}

void DetailInstanceBuffer::Resize() {
  Resize(tufts);
  if (hasBlossoms) Resize(blossoms);
}

void DetailInstanceBuffer::Resize(List& list) {
  list.buffer->CopyCounterTo(*list.countBuffer, kInstanceCountOffset);
  if (list.isReadbackStarted) return;
  list.isReadbackStarted = true;
  list.countBuffer->ReadBack(kInstanceCountOffset, 1).WhenDone(this, [&list](const auto& request) {
    // Cleared even when the request failed, so that the next Resize can ask again.
    list.isReadbackStarted = false;
    Grow(list, request);
  });
}

void DetailInstanceBuffer::OnReadback(const engine::Operation<ComputeBuffer::Words>& request) {
  tufts.isReadbackStarted = false;
  Grow(tufts, request);
}

void DetailInstanceBuffer::Grow(List& list,
                                const engine::Operation<ComputeBuffer::Words>& request) {
  // The buffer is gone if Dispose came while the readback was pending.
  if (!list.buffer || !request.Succeeded()) return;
  const int count = request.Result().at(0);
  if (count <= list.buffer->Count()) return;
  // A count of 1000 over a room of 800 makes room for 1100. The old records are not carried over,
  // and what Buffer() returned before must be fetched anew.
  list.buffer =
      std::make_unique<ComputeBuffer>(engine::ToInt(count * kHeadroom), list.buffer->Stride());
}

void DetailInstanceBuffer::Dispose() {
  for (List* list : {&tufts, &blossoms}) {
    list->buffer.reset();
    list->countBuffer.reset();
  }
}

}  // namespace world
