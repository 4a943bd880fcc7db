#pragma once

#include <array>

#include "engine/render/renderer.h"

namespace engine {

/// What a quality level stands for.
struct Quality {
  int shadowMapSize;
  int shadowTaps;     ///< 1 or 4. More make the edges softer.
  bool sharpens;      ///< As the picture is scaled up, else only blended from the nearest texels.
  bool smoothsEdges;  ///< With a filter over the finished picture, as it is scaled up.
  /// The world's picture, as a share of the window's size: the most, which it starts at, and the
  /// least that long frames may bring it down to. The widgets are always drawn at the window's.
  float sceneScale;
  float lowestSceneScale;
};

inline constexpr std::array<Quality, Renderer::kHighestQuality + 1> kQualities = {{
    {.shadowMapSize = 1280,
     .shadowTaps = 1,
     .sharpens = false,
     .smoothsEdges = false,
     .sceneScale = 0.5f,
     .lowestSceneScale = 0.5f},
    {.shadowMapSize = 2048,
     .shadowTaps = 1,
     .sharpens = true,
     .smoothsEdges = true,
     .sceneScale = 0.67f,
     .lowestSceneScale = 0.5f},
    {.shadowMapSize = 2048,
     .shadowTaps = 4,
     .sharpens = true,
     .smoothsEdges = true,
     .sceneScale = 0.8f,
     .lowestSceneScale = 0.6f},
}};

}  // namespace engine
