/*
 * Lists the enabled patches of dirt for the painting kernel, and changes a patch's value at once
 * or gradually.
 */
#include "game/world/ground/tile_shader/dirt.h"

#include "engine/base/fields/fields.h"
#include "game/world/ground/grass/stamp.h"
#include "game/world/ground/tile_shader/utility.h"

namespace world::tile_shader {
namespace {

constexpr float kNearEnough = 0.01f;

// Two floats of position, a radius and a value, laid out as the kernel reads them.
static_assert(sizeof(DirtDetailInstance) == 16);

}  // namespace

ENGINE_REGISTER(Dirt);

void Dirt::Describe(engine::Fields<Dirt>& fields) {
  fields.Optional("radius", &Dirt::radius);
  fields.Optional("value", &Dirt::value);
}

std::vector<DirtDetailInstance> Dirt::GetDirtDetails(engine::Vector3 centerWorld,
                                                     engine::Vector3 worldSize) {
  if (All().empty()) return {{.position = {kNowhere, kNowhere}}};
  std::vector<DirtDetailInstance> details;
  for (const Dirt* dirt : All()) {
    details.push_back(
        {Utility::WorldToTextureCoord(dirt->GetNode().Position(), centerWorld, worldSize),
         dirt->radius * Utility::TEXTURE_TILE_SIZE, dirt->value});
  }
  return details;
}

void Dirt::UpdateValue(float value, bool imidiatly) {
  // Needed in both cases: a fade still running would go on pulling `value` towards its old target.
  StopAllRoutines();
  if (imidiatly) {
    this->value = value;
  } else {
    StartRoutine(IEUpdateValue(value));
  }
}

engine::Routine Dirt::IEUpdateValue(float target) {
  co_await engine::NextFrame();
  while (std::abs(value - target) > kNearEnough) {
    // Each frame closes a share of the remaining gap, so the change slows down and would not land
    // on the target by itself. At 60 frames a second a gap of 1 shrinks to 0.01 in about 4.6
    // seconds, and the last line closes the rest.
    value = engine::Lerp(value, target, engine::DeltaTime());
    co_await engine::NextFrame();
  }
  value = target;
}

}  // namespace world::tile_shader
