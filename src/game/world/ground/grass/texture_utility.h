#pragma once

#include <memory>

#include "engine/render/materials/texture.h"

namespace world::TextureUtility {

/// The first choice is also the last: every device that can run the game has this one.
inline engine::TextureFormat GetSupportedRenderTextureFormat() {
  return engine::TextureFormat::Rgba8;
}

/// A texture for a kernel to paint.
inline std::unique_ptr<engine::Texture> GetRenderTexture(engine::Vector2Int size, bool isSmooth) {
  return std::make_unique<engine::Texture>(engine::TextureSettings{
      .size = size,
      .format = GetSupportedRenderTextureFormat(),
      .isSmooth = isSmooth,
      .repeats = true,
  });
}

}  // namespace world::TextureUtility
