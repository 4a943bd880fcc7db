#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/compute/compute_buffer.h"
#include "engine/render/compute/compute_shader.h"
#include "engine/render/materials/texture.h"

namespace world {

/// Paints a ground map with a kernel, from a list of records that may change every frame.
class MapPainter {
 public:
  static void Describe(engine::Fields<MapPainter>& fields);

  engine::Ref<engine::Texture> Texture() const { return texture.get(); }

  /// Hands the records to the GPU. Their buffer is made anew only when their number changes.
  template <class Record>
  void Resize(const std::vector<Record>& dirtDetails) {
    if (buffer && buffer->Count() == std::ssize(dirtDetails)) return buffer->Write(dirtDetails);
    buffer = std::make_unique<engine::ComputeBuffer>(dirtDetails);
  }

  void Dispose();

 protected:
  void Prepare(std::string_view kernelName, std::unique_ptr<engine::Texture> map);
  /// `viewer` is the camera's position, in whatever space the kernel takes it.
  void Paint(engine::Vector3 viewer);

  engine::Kernel kernel;

 private:
  engine::Ref<engine::ComputeShader> computeShader;
  std::unique_ptr<engine::Texture> texture;
  std::unique_ptr<engine::ComputeBuffer> buffer;
};

}  // namespace world
