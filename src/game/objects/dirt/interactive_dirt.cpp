/*
 * Turns time into pollution by two routes. The start routine counts the whole minutes since the
 * stamp in one go, and the frame update then adds a second's worth at a time. `isStart` holds the
 * update back until the first route is done, so that it cannot move the stamp before the catch-up
 * has read it.
 */
#include "game/objects/dirt/interactive_dirt.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/world/ground/terrain_system/grass_collider.h"

namespace objects {
namespace {

constexpr double kStartDelay = 1;  ///< Seconds in which its zone notices it.

}  // namespace

ENGINE_REGISTER(InteractiveDirt);

void InteractiveDirt::Describe(engine::Fields<InteractiveDirt>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("isStopPollution", &InteractiveDirt::isStopPollution);
  fields.Action("SetStopPollution", &InteractiveDirt::SetStopPollution);
}

float InteractiveDirt::Pollution() const { return data->Pollution(); }

engine::Routine InteractiveDirt::IEStart() {
  co_await InteractiveGameObject::IEStart();
  co_await engine::Seconds(kStartDelay);
  // It may have died during the waits above.
  if (isDead) co_return;

  StainGrass();
  if (const float minutes = PollutionTimer::MinutesSince(TimeSpawn()); minutes > 0) {
    if (!isStopPollution) Pollute(OnUpdatePollutionFirst, minutes);
    // The stamp moves even when pollution is stopped, so that the minutes spent stopped are not
    // counted later.
    StampNow();
  }
  isStart = true;
}

void InteractiveDirt::Update() {
  if (!isSpawned || !isStart || isStopPollution || isDead) return;
  const PollutionTimer::Due due = timer.Advance();
  // The rates are per minute and a step is one second, so a rate of 6 adds 0.1 here.
  if (due.step) Pollute(OnUpdatePollution, 1 / PollutionTimer::kSecondsPerMinute);
  if (due.save) StampNow();
}

void InteractiveDirt::StainGrass() {
  if (const auto dirt = GetComponent<world::terrain_system::GrassCollider>()) {
    dirt->UpdateGrassDirt(1);
  }
}

void InteractiveDirt::Pollute(const PollutionChange& change, float minutes) const {
  const engine::Vector3 amounts = PollutionTimer::Amounts(*data, minutes);
  if (change) change(amounts.x, amounts.y, amounts.z);
}

}  // namespace objects
