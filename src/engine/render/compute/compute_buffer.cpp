/*
 * Keeps records in a GL buffer that is made on first use, with writes from the CPU held in
 * `unsent` until something needs the buffer. Whatever hands the buffer to GL goes through
 * `Upload`, which sends those bytes first. `ReadBack` copies a range on the GPU and delivers it in
 * a later frame, once a fence has passed, while `ReadNow` maps the buffer directly. Ranges are
 * checked before any GL call.
 */
#include "engine/render/compute/compute_buffer.h"

#include <cstring>

#include "engine/render/gl/buffer.h"

namespace engine {
namespace {

constexpr std::size_t kWordBytes = sizeof(std::int32_t);

void CopyBytes(GLuint from, int fromOffset, GLuint to, int toOffset, std::size_t byteCount) {
  glBindBuffer(GL_COPY_READ_BUFFER, from);
  glBindBuffer(GL_COPY_WRITE_BUFFER, to);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, fromOffset, toOffset, byteCount);
}

/// Hands over each read-back at the start of the first frame in which the GPU has passed its fence.
class ReadBacks : public System {
 public:
  ~ReadBacks() override {
    for (const Request& request : requests) glDeleteSync(request.fence);
  }

  Operation<ComputeBuffer::Words> Start(GLuint source, int byteOffset, int wordCount) {
    Request request{.words = ComputeBuffer::Words(wordCount)};
    // The words only give the copy its size here. Reading from a copy lets the source be written
    // again without changing the result.
    gl::Fill(request.copy, GL_COPY_WRITE_BUFFER, request.words, GL_STREAM_READ);
    CopyBytes(source, byteOffset, request.copy.Name(), 0, wordCount * kWordBytes);
    request.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    return requests.emplace_back(std::move(request)).operation;
  }

 private:
  struct Request {
    ComputeBuffer::Words words;
    gl::Handle copy;
    GLsync fence = nullptr;
    Operation<ComputeBuffer::Words> operation;
  };

  void BeginFrame() override {
    // Fences pass in the order they were made, so the first one still pending ends the search, and
    // results arrive in the order of the requests.
    while (!requests.empty() && HasPassed(requests.front().fence)) {
      // The request leaves the list before it is delivered, so `requests` is in order should its
      // completion lead to another `Start`.
      Request request = std::move(requests.front());
      requests.erase(requests.begin());
      Deliver(request);
    }
  }

  static bool HasPassed(GLsync fence) {
    // A timeout of 0 polls without waiting, and the flush bit makes sure that the fence reaches
    // the GPU at all. A failed wait counts as passed too, so that a request cannot stay queued for
    // good.
    return glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0) != GL_TIMEOUT_EXPIRED;
  }

  static void Deliver(Request& request) {
    glDeleteSync(request.fence);
    glBindBuffer(GL_COPY_READ_BUFFER, request.copy.Name());
    const auto* mapped = static_cast<const std::int32_t*>(glMapBufferRange(
        GL_COPY_READ_BUFFER, 0, request.words.size() * kWordBytes, GL_MAP_READ_BIT));
    if (!mapped) return request.operation.Fail("the GPU did not give the buffer back");
    std::copy_n(mapped, request.words.size(), request.words.begin());
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    request.operation.Succeed(std::move(request.words));
  }

  std::vector<Request> requests;
};

}  // namespace

ComputeBuffer::ComputeBuffer(int count, int stride) : count(count), stride(stride) {
  // The test for a positive stride comes first because the remainder is taken unsigned. A stride
  // of 12 passes and 10 throws; a count of 0 is allowed.
  if (count < 0 || stride <= 0 || stride % kWordBytes != 0) {
    throw Error("a buffer cannot hold {} records of {} bytes", count, stride);
  }
}

void ComputeBuffer::CheckRange(int byteOffset, std::size_t byteCount) const {
  // The size is tested by itself because the sum can wrap round. A word count of -1 becomes a huge
  // unsigned size, and with an offset of 8 the sum would be just 4.
  if (byteOffset >= 0 && byteCount <= ByteCount() && byteOffset + byteCount <= ByteCount()) return;
  throw Error("{} bytes at {} lie outside a buffer of {}", byteCount, byteOffset, ByteCount());
}

void ComputeBuffer::WriteBytes(std::span<const std::byte> bytes) {
  CheckRange(0, bytes.size());
  // `unsent` never shrinks here, so a short write after a longer one replaces the front and keeps
  // the rest.
  unsent.resize(std::max(unsent.size(), bytes.size()));
  std::ranges::copy(bytes, unsent.begin());
}

void ComputeBuffer::CopyCounterTo(ComputeBuffer& target, int byteOffset) {
  target.CheckRange(byteOffset, kWordBytes);
  CopyBytes(UploadCounter(), 0, target.Upload(), byteOffset, kWordBytes);
}

Operation<ComputeBuffer::Words> ComputeBuffer::ReadBack(int byteOffset, int wordCount) {
  CheckRange(byteOffset, wordCount * kWordBytes);
  const GLuint source = Upload();
  return GetSystem<ReadBacks>().Start(source, byteOffset, wordCount);
}

ComputeBuffer::Words ComputeBuffer::ReadNow(int byteOffset, int wordCount) {
  CheckRange(byteOffset, wordCount * kWordBytes);
  Words words(wordCount);
  glBindBuffer(GL_COPY_READ_BUFFER, Upload());
  // Mapping for reading waits until the GPU has finished writing to the buffer. If it fails, the
  // words are returned as they were made.
  if (const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, byteOffset, wordCount * kWordBytes,
                                            GL_MAP_READ_BIT)) {
    std::memcpy(words.data(), mapped, wordCount * kWordBytes);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
  }
  return words;
}

unsigned ComputeBuffer::Upload() {
  if (!records) {
    // The buffer starts as zeros, so records that nobody has written have a defined value.
    gl::Fill(records, GL_COPY_WRITE_BUFFER, std::vector<std::byte>(ByteCount()), GL_DYNAMIC_COPY);
  }
  if (!unsent.empty()) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, records.Name());
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, unsent.size(), unsent.data());
    unsent.clear();
  }
  return records.Name();
}

unsigned ComputeBuffer::UploadCounter() {
  // The zero is sent once per reset; later calls leave alone what the GPU has counted since.
  if (std::exchange(isCounterReset, false)) {
    gl::Fill(counter, GL_COPY_WRITE_BUFFER, std::array<std::int32_t, 1>{}, GL_DYNAMIC_COPY);
  }
  return counter.Name();
}

}  // namespace engine
