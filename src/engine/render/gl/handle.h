#pragma once

#include <utility>

#include "engine/base/objects/object.h"

namespace engine::gl {

/// Owns one GL object. It may outlive the context that made it, and then reads as empty.
class Handle {
 public:
  enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer, VertexArray, Program };

  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept { Swap(other); }
  Handle& operator=(Handle other) noexcept {
    Swap(other);
    return *this;
  }
  ~Handle();

  explicit operator bool() const { return context.IsAlive(); }
  unsigned Name() const { return name; }

 private:
  void Swap(Handle& other) {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
  }

  Kind kind = Kind::Buffer;
  unsigned name = 0;
  Identity context;
};

}  // namespace engine::gl
