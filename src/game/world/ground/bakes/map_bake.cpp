/*
 * Owns a kernel and the texture it writes. Derived classes bind the inputs in their constructors,
 * Distribute runs the kernel, and GetTexture, which must come after it, reads the result back.
 */
#include "game/world/ground/bakes/map_bake.h"

#include "game/world/ground/grass/ground_map.h"

namespace world::terrain_system {

MapBake::MapBake(engine::Kernel kernel, engine::Vector2Int size, int groupSide)
    : kernel(std::move(kernel)),
      // OpenGL ES 3.1 does not promise to blend the texels of a float texture.
      texture(std::make_unique<engine::Texture>(engine::TextureSettings{
          .size = size, .format = engine::TextureFormat::Float32, .isSmooth = false})),
      groupSide(groupSide) {}

void MapBake::Distribute() {
  // Rounded up, so that the edge is covered: 100 texels in groups of 8 take 13.
  const engine::Vector2Int groups = GroupsOver(texture->Size(), groupSide);
  kernel.Dispatch(groups.x, groups.y);
}

std::unique_ptr<engine::Texture> MapBake::GetTexture() {
  texture->ReadBack();
  auto copy = std::make_unique<engine::Texture>(texture->Settings());
  copy->Write(texture->Texels());
  return copy;
}

}  // namespace world::terrain_system
