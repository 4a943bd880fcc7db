/*
 * Turns and squashes a node in a wave that fades out within half a second.
 */
#include "game/objects/animations/hit_shake.h"

#include <numbers>

#include "engine/base/fields/fields.h"

namespace objects {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kSwings = 3;

}  // namespace

ENGINE_REGISTER(HitShake);

void HitShake::Describe(engine::Fields<HitShake>& fields) {
  fields.Optional("tilt", &HitShake::tilt);
  fields.Optional("squash", &HitShake::squash);
  fields.Action("Shake", &HitShake::Shake);
}

void HitShake::Shake() {
  // A new blow replaces the running shudder; two at once would both write the rotation and scale.
  StopAllRoutines();
  StartRoutine(Shudder());
}

engine::Routine HitShake::Shudder() {
  for (float share = 0; share < 1;) {
    // Capped at 1 so that the last pass has a swing of exactly 0 and leaves the node at rest.
    share = std::min(share + engine::DeltaTime() / kSeconds, 1.0f);
    // At a share of 1/12 the sine is 1 and the fade 11/12, so a tilt of 3 gives 2.75 degrees.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * kSwings * share) * (1 - share);
    GetNode().SetLocalRotation(engine::Euler(tilt * swing, 0, tilt * swing));
    GetNode().SetLocalScale({1, 1 - squash * swing, 1});
    co_await engine::NextFrame();
  }
}

}  // namespace objects
