#pragma once

#include <string>
#include <string_view>

#include "engine/render/materials/shader.h"

namespace engine {

class ComputeShader;

/// One entry point of a compute shader, with its own inputs. They stay set from run to run.
class Kernel : public ShaderProperties {
 public:
  Kernel() = default;
  Kernel(Ref<const ComputeShader> shader, std::string name)
      : shader(shader), name(std::move(name)) {}

  /// Runs that many work groups; whatever follows on the GPU sees the results. Call it from
  /// `Renderer::onDraw`, or from a bake. Throws without a GPU, or when a buffer is not set.
  void Dispatch(int groupsX, int groupsY = 1) const;

 private:
  Ref<const ComputeShader> shader;
  std::string name;
};

/// A .glsl file that says `#pragma kernel Name` for each function that serves as a kernel.
/// While one is compiled, `KERNEL_Name` is defined. content/shaders/_compute.glsl declares buffers.
class ComputeShader : public Shader {
 public:
  using Shader::Shader;

  /// Throws when there is none of that name.
  Kernel FindKernel(std::string_view name) const;

 private:
  std::unique_ptr<gl::Program> Compile(const std::string& text) const override;
};

}  // namespace engine
