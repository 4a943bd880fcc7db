#pragma once

#include "engine/scene/node.h"

namespace engine {

// The layers that have a meaning. content/kit/layers.lua gives content the same numbers.

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaysLayer = 2;  ///< Left out of casts, unless their mask names it.
/// What stands about in a room, and stops people: left out of casts as well, unless their mask
/// names it, as a camera's does that has to keep in front of it.
inline constexpr int kFurnitureLayer = 3;
inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kCharacterLayer = 10;

/// The spheres within which things can be used. They touch only people: capsule movers, and
/// colliders on the player's and the characters' layers. All other layers touch each other.
inline constexpr int kUseRangeLayer = 12;

inline constexpr LayerMask kDefaultCastLayers =
    ~(MaskOf(kIgnoreRaysLayer) | MaskOf(kFurnitureLayer));

}  // namespace engine
