#pragma once

#include <span>
#include <string>

#include "engine/render/materials/texture.h"
#include "tools/content/job.h"

namespace content {

/// Adds a `Texture` asset, and the file that holds its texels.
void AddTexture(Job& job, const std::string& name, const engine::TextureSettings& settings,
                std::span<const std::byte> texels);

}  // namespace content
