/*
 * Ties a GL object to the lifetime of a C++ object. The constructor makes a name of the given kind
 * and the destructor deletes it by the same kind, so a new kind needs a case in both switches.
 */
#include "engine/render/gl/handle.h"

#include "engine/render/gl/context.h"

namespace engine::gl {

// Fetching the context first makes this throw without a window, before GL is called. Its identity
// is kept for the destructor's check.
Handle::Handle(Kind kind) : kind(kind), context(GetSystem<Context>().GetIdentity()) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
}

Handle::~Handle() {
  // A handle may outlive the context. The GL objects are gone with it by then, and there is
  // nothing left to call GL on.
  if (!context.IsAlive()) return;
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

}  // namespace engine::gl
