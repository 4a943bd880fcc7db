#pragma once

#include <vector>

#include "engine/render/gl/context.h"

namespace engine::gl {

/// Somewhere to draw.
class RenderTarget {
 public:
  /// The window.
  explicit RenderTarget(Vector2Int size) : size(size) {}
  /// Either texture may be left out. They have to outlive the target.
  RenderTarget(const Texture* color, const Texture* depth);
  /// With colour, depth and stencil of its own, which have to be copied out to be read.
  RenderTarget(Vector2Int size, int samples);

  Vector2Int Size() const { return size; }
  /// The texture that holds its depth, if there is one.
  const Texture* DepthTexture() const { return depthTexture; }

  /// Later draws go to all of it.
  void Bind() const;
  /// Copies the buffers named by `mask` to a target of the same size, and binds that.
  void CopyTo(const RenderTarget& other, GLbitfield mask) const;

 private:
  Vector2Int size;
  const Texture* depthTexture = nullptr;
  Handle framebuffer;
  std::vector<Handle> renderbuffers;
};

}  // namespace engine::gl
