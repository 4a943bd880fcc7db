#pragma once

#include "game/world/ground/grass/ground_map.h"

namespace world::tile_shader::utility {

inline constexpr int kTileSize = 4;         ///< The side of a tile, in units.
inline constexpr int kTextureTileSize = 2;  ///< Texels to a unit, in the maps of dirt and stamps.

/// The texels of those maps over a tiled area of that size.
inline engine::Vector2Int TextureSize(engine::Vector3 worldSize) {
  return engine::Vector2Int(engine::FloorToInt(worldSize.x), engine::FloorToInt(worldSize.z)) *
         kTextureTileSize;
}

/// Neither rounded nor clamped.
inline engine::Vector2 WorldToTextureCoord(engine::Vector2 textureSize,
                                           engine::Vector3 worldPosition, engine::Vector3 center,
                                           engine::Vector3 size) {
  return ToTexels(textureSize, worldPosition, engine::Bounds::Around(center, size));
}

/// The same, on the maps of that area.
inline engine::Vector2 WorldToTextureCoord(engine::Vector3 worldPosition, engine::Vector3 center,
                                           engine::Vector3 size) {
  return WorldToTextureCoord(TextureSize(size), worldPosition, center, size);
}

}  // namespace world::tile_shader::utility
