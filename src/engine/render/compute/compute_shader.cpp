#include "engine/render/compute/compute_shader.h"

#include "engine/base/fields/fields.h"
#include "engine/render/gl/program.h"

namespace engine {

ENGINE_REGISTER(ComputeShader);

void Kernel::Dispatch(int groupsX, int groupsY) const {
  // Asking for the context throws when there is no GPU, before any GL call is made.
  GetSystem<gl::Context>();
  // For a kernel named Blur the added lines are `#define KERNEL_Blur` and `#define Blur main`,
  // which turns that function into the entry point GLSL demands.
  const gl::Program* program =
      shader->Compiled(fmt::format("#define KERNEL_{0}\n#define {0} main\n", name));
  if (!program || groupsX < 1 || groupsY < 1) return;
  program->Use({this, &shader->Defaults()});
  glDispatchCompute(groupsX, groupsY, 1);
  // Shader writes to buffers and images are not ordered by themselves; without the barrier, later
  // commands could read old data.
  glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

Kernel ComputeShader::FindKernel(std::string_view name) const {
  if (std::ranges::count(Pragmas("kernel"), name) == 0) {
    throw Error("the shader \"{}\" has no kernel \"{}\"", Name(), name);
  }
  return Kernel(this, std::string(name));
}

std::unique_ptr<gl::Program> ComputeShader::Compile(const std::string& text) const {
  return std::make_unique<gl::Program>(std::vector<gl::Program::Stage>{{GL_COMPUTE_SHADER, text}});
}

}  // namespace engine
