/*
 * Turns the enabled stamps into the records that the height and dirt kernel reads.
 */
#include "game/world/ground/terrain_system/grass_collider.h"

#include "engine/base/fields/fields.h"

namespace world::terrain_system {

// Three floats, two floats and three single ones fill 32 bytes without padding. The kernel steps
// through the list by this layout, so a field changed here must change there too.
static_assert(sizeof(GrassDetailInstance) == 32);

ENGINE_REGISTER(GrassCollider);

void GrassCollider::Describe(engine::Fields<GrassCollider>& fields) {
  DescribeShape(fields);
  fields.Optional("height", &GrassCollider::height);
  fields.Optional("grassDirt", &GrassCollider::grassDirt);
}

std::vector<GrassDetailInstance> GrassCollider::GetDirtDetails(float texelSize) {
  if (All().empty()) return {{.position = {kNowhere, kNowhere, 0}}};
  std::vector<GrassDetailInstance> details;
  for (const GrassCollider* stamp : All()) {
    // Positions stay in world units while measures become texels: a radius of 5 at 4 texels to a
    // unit gives 20.
    details.push_back({stamp->GetNode().Position(), stamp->Size() * texelSize,
                       stamp->Radius() * texelSize, stamp->height, stamp->grassDirt});
  }
  return details;
}

}  // namespace world::terrain_system
