#pragma once

#include <GLES3/gl31.h>

#include "engine/render/materials/texture.h"
#include "engine/scene/system.h"

namespace engine::gl {

/// Stands for the window's GL context. It is made after the window, and so goes before it.
class Context : public System {
 public:
  /// Throws when there is no window.
  Context();

  /// What a shader reads in place of a texture that is not set.
  const Texture& White(bool isCube) const { return isCube ? whiteCube : white; }

 private:
  Texture white;
  Texture whiteCube;
};

}  // namespace engine::gl
