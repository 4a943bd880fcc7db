/*
 * Copies the pollution that the node's grass stamp reports into the dirt beside it on every
 * update, at once and without easing.
 */
#include "game/world/ground/tile_shader/dirt_follower.h"

#include "engine/base/fields/fields.h"
#include "game/world/ground/terrain_system/grass_collider.h"
#include "game/world/ground/tile_shader/dirt.h"

namespace world::tile_shader {

ENGINE_REGISTER(DirtFollower);

void DirtFollower::Update() {
  const float pollution = GetComponent<terrain_system::GrassCollider>()->GrassDirt();
  GetComponent<Dirt>()->UpdateValue(pollution, /*imidiatly=*/true);
}

}  // namespace world::tile_shader
