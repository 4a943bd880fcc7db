#pragma once

#include <array>

#include "engine/render/renderer.h"

namespace engine {

/// What a quality level stands for.
struct Quality {
  int shadowMapSize;
  int shadowTaps;     ///< 1 or 4. More make the edges softer.
  int samples;        ///< To a pixel; 0 for no multisampling.
  bool smoothsEdges;  ///< With a filter over the finished picture.
};

inline constexpr std::array<Quality, Renderer::kHighestQuality + 1> kQualities = {{
    {.shadowMapSize = 1280, .shadowTaps = 1, .samples = 0},
    {.shadowMapSize = 2048, .shadowTaps = 4, .samples = 0, .smoothsEdges = true},
    {.shadowMapSize = 2048, .shadowTaps = 4, .samples = 4},
}};

}  // namespace engine
