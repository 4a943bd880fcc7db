#pragma once

#include <span>

#include "engine/render/gl/context.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Makes `buffer` if it is empty, binds it to `target`, and replaces its contents.
template <class Items>
void Fill(Handle& buffer, GLenum target, const Items& items, GLenum usage = GL_STREAM_DRAW) {
  if (!buffer) buffer = Handle(Handle::Kind::Buffer);
  glBindBuffer(target, buffer.Name());
  glBufferData(target, std::span(items).size_bytes(), std::data(items), usage);
}

}  // namespace engine::gl
