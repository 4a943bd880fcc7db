#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/compute/compute_buffer.h"
#include "engine/render/compute/compute_shader.h"
#include "engine/render/materials/texture.h"

namespace world {

/// Paints a ground map with a kernel, from a list of records that may change every frame. It paints
/// again only when they do: the records are the map's only input.
class MapPainter {
 public:
  static void Describe(engine::Fields<MapPainter>& fields);

  engine::Ref<engine::Texture> Texture() const { return texture.get(); }

  /// Hands the records to the GPU, if they have changed. Their buffer is made anew only when their
  /// number changes.
  template <class Record>
  void Resize(const std::vector<Record>& dirtDetails) {
    const std::size_t bytes = dirtDetails.size() * sizeof(Record);
    if (buffer && bytes == lastRecords.size() &&
        std::memcmp(dirtDetails.data(), lastRecords.data(), bytes) == 0) {
      return;
    }
    lastRecords.resize(bytes);
    std::memcpy(lastRecords.data(), dirtDetails.data(), bytes);
    isPainted = false;
    if (buffer && buffer->Count() == std::ssize(dirtDetails)) return buffer->Write(dirtDetails);
    buffer = std::make_unique<engine::ComputeBuffer>(dirtDetails);
  }

  void Dispose();

 protected:
  void Prepare(std::string_view kernelName, std::unique_ptr<engine::Texture> map);
  /// Unless nothing has changed since it last did.
  void Paint();

  engine::Kernel kernel;

 private:
  engine::Ref<engine::ComputeShader> computeShader;
  std::unique_ptr<engine::Texture> texture;
  std::unique_ptr<engine::ComputeBuffer> buffer;
  std::vector<std::byte> lastRecords;  ///< As they were handed to the GPU.
  bool isPainted = false;
};

}  // namespace world
