/*
 * Wraps a framebuffer with its size, drawing into textures owned by others, into renderbuffers of
 * its own or, with an empty handle, into the window. Both constructors in this file bind the new
 * framebuffer and leave it bound.
 */
#include "engine/render/gl/render_target.h"

namespace engine::gl {

// At least one texture is needed, as the size comes from `color` or else from `depth`.
RenderTarget::RenderTarget(const Texture* color, const Texture* depth)
    : size((color ? color : depth)->Size()),
      depthTexture(depth),
      framebuffer(Handle::Kind::Framebuffer) {
  Bind();
  if (color) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Upload(), 0);
  }
  if (depth) {
    // TextureFormat::Depth carries stencil bits as well. Attaching a depth-only texture as depth
    // and stencil would leave the framebuffer incomplete.
    const bool hasStencil = depth->Settings().format == TextureFormat::Depth;
    const GLenum attachment = hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, depth->Upload(), 0);
  }
}

RenderTarget::RenderTarget(Vector2Int size, int samples)
    : size(size), framebuffer(Handle::Kind::Framebuffer) {
  Bind();
  const auto attach = [&](GLenum attachment, GLenum format) {
    const GLuint buffer = renderbuffers.emplace_back(Handle::Kind::Renderbuffer).Name();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  // The viewport belongs to the context, not to the framebuffer, so it has to follow each change
  // of target.
  glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other, GLbitfield mask) const {
  other.Bind();
  // Binding `other` set it for both reading and drawing; this redirects reading alone. The last
  // Bind undoes that. Copying out of a multisampled target requires equal rectangles, and depth
  // and stencil require GL_NEAREST.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, mask, GL_NEAREST);
  other.Bind();
}

}  // namespace engine::gl
