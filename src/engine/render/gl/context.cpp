#include "engine/render/gl/context.h"

#include "engine/base/error.h"
#include "engine/render/renderer.h"

namespace engine::gl {

Context::Context() : whiteCube(TextureSettings{.isCube = true}) {
  if (!Renderer::HasGpu()) throw Error("there is no window to draw with");

  for (Texture* texture : {&white, &whiteCube}) {
    texture->Write(std::vector(texture->Texels().size(), std::byte{0xFF}));
  }
  // GL expects rows padded to four bytes by default, which would misread tightly packed rows of,
  // say, three bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

}  // namespace engine::gl
