/*
 * Lets the lifetime of an effect be authored, with the countdown to its node's destruction set at
 * creation.
 */
#include "game/world/effects/particle_destory.h"

#include "engine/base/fields/fields.h"

namespace world {

ENGINE_REGISTER(ParticleDestory);

void ParticleDestory::Describe(engine::Fields<ParticleDestory>& fields) {
  fields.Optional("timeDestroy", &ParticleDestory::timeDestroy);
}

}  // namespace world
