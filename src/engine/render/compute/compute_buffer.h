#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/objects/operation.h"
#include "engine/render/gl/handle.h"

namespace engine {

/// Records that kernels read, write or append to, and that indirect draws take their instances and
/// arguments from. It starts as zeros. Making and writing one needs no GPU.
class ComputeBuffer : public Object {
 public:
  using Words = std::vector<std::int32_t>;

  /// Room for `count` records of `stride` bytes each.
  ComputeBuffer(int count, int stride);

  /// Just big enough for `records`, and filled with them.
  template <class Record>
  explicit ComputeBuffer(const std::vector<Record>& records)
      : ComputeBuffer(static_cast<int>(records.size()), sizeof(Record)) {
    Write(records);
  }

  int Count() const { return count; }
  int Stride() const { return stride; }

  /// Replaces the first records. Throws when they do not fit.
  template <class Record>
  void Write(const std::vector<Record>& records) {
    WriteBytes(std::as_bytes(std::span(records)));
  }

  /// Appending starts again at the first record. The counter counts every attempt to append, so it
  /// can pass `Count`; the records that do not fit are dropped.
  void ResetCounter() { isCounterReset = true; }
  /// Copies the counter into `target` at that byte, on the GPU.
  void CopyCounterTo(ComputeBuffer& target, int byteOffset);

  /// The 32-bit words from that byte on, as the GPU's work so far leaves them. They arrive in a
  /// later frame, without anyone waiting, even if the buffer is gone by then.
  Operation<Words> ReadBack(int byteOffset, int wordCount);
  /// The same words at once. A GPU is made to finish its work so far first, and so this is only for
  /// a software renderer, whose kernels have finished by the time they return.
  Words ReadNow(int byteOffset, int wordCount);

  /// For the renderer: the GL buffers, brought up to date.
  unsigned Upload();
  unsigned UploadCounter();

 private:
  void WriteBytes(std::span<const std::byte> bytes);
  void CheckRange(int byteOffset, std::size_t byteCount) const;
  std::size_t ByteCount() const { return static_cast<std::size_t>(count) * stride; }

  int count;
  int stride;
  std::vector<std::byte> unsent;
  bool isCounterReset = true;
  gl::Handle records;
  gl::Handle counter;
};

}  // namespace engine
