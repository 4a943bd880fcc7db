/*
 * Turns the stamps on a tiled ground into records for the kernel, with positions mapped from the
 * world to texels and lengths scaled to match.
 */
#include "game/world/ground/tile_shader/tile_grass_collider.h"

#include "engine/base/fields/fields.h"
#include "game/world/ground/tile_shader/utility.h"

namespace world::tile_shader {

// Two vectors of 8 bytes and a float of 4 leave no padding that could shift the fields.
static_assert(sizeof(GrassDetailInstance) == 20);

ENGINE_REGISTER(TileGrassCollider);

void TileGrassCollider::Describe(engine::Fields<TileGrassCollider>& fields) {
  DescribeShape(fields);
}

std::vector<GrassDetailInstance> TileGrassCollider::GetDirtDetails(engine::Vector3 centerWorld,
                                                                   engine::Vector3 worldSize) {
  // With no stamps, a single record at `kNowhere` keeps the list from being empty.
  if (All().empty()) return {{.position = {kNowhere, kNowhere}}};
  constexpr float kScale = Utility::TEXTURE_TILE_SIZE;
  std::vector<GrassDetailInstance> details;
  for (const TileGrassCollider* stamp : All()) {
    details.push_back(
        {Utility::WorldToTextureCoord(stamp->GetNode().Position(), centerWorld, worldSize),
         stamp->Size() * kScale, stamp->Radius() * kScale});
  }
  return details;
}

}  // namespace world::tile_shader
