#pragma once

#include <array>

#include "engine/models/detail_levels.h"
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
  /// Meshes are drawn at the coarsest of their detail levels that strays from them by at most this
  /// many pixels at their nearest.
  float mostErrorPixels;
  /// Each change of level shows in the shading of flat faces, and so a level is drawn only where
  /// the mesh looks at most this many pixels in radius, too.
  std::array<float, DetailLevels::kMost> largestRadii;
  /// Meshes that look smaller than this many pixels in radius are left out.
  float smallestRadius;
};

inline constexpr std::array<Quality, Renderer::kHighestQuality + 1> kQualities = {{
    {.shadowMapSize = 1280,
     .shadowTaps = 1,
     .sharpens = false,
     .smoothsEdges = false,
     .sceneScale = 0.5f,
     .lowestSceneScale = 0.5f,
     .mostErrorPixels = 3,
     .largestRadii = {72, 36},
     .smallestRadius = 3},
    {.shadowMapSize = 2048,
     .shadowTaps = 1,
     .sharpens = true,
     .smoothsEdges = true,
     .sceneScale = 0.67f,
     .lowestSceneScale = 0.5f,
     .mostErrorPixels = 1.5f,
     .largestRadii = {32, 16},
     .smallestRadius = 0.5f},
    {.shadowMapSize = 2048,
     .shadowTaps = 4,
     .sharpens = true,
     .smoothsEdges = true,
     .sceneScale = 0.8f,
     .lowestSceneScale = 0.6f,
     .mostErrorPixels = 1,
     .largestRadii = {24, 12},
     .smallestRadius = 0},
}};

}  // namespace engine
