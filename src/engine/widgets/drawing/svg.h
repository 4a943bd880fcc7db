#pragma once

#include <optional>
#include <string_view>

#include "engine/render/materials/image.h"

namespace engine {

/// The drawing as large as fits `size`, with premultiplied alpha. None when it cannot be read.
std::optional<Image> RasteriseSvg(std::string_view svg, Vector2Int size);

}  // namespace engine
