/*
 * Starts and stops a tool's particles, at once or after a delay. The timed calls go through
 * Schedule, which leaves at most one of them waiting.
 */
#include "game/player/gear/weapon_object.h"

#include "engine/base/fields/fields.h"
#include "engine/render/effects/particle_emitter.h"

namespace player {
namespace {

// Takes the action by value, so the routine still owns it when the wait is over.
engine::Routine RunAfter(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

}  // namespace

ENGINE_REGISTER(WeaponObject);

void WeaponObject::Describe(engine::Fields<WeaponObject>& fields) {
  fields.Required("particle", &WeaponObject::particle);
}

void WeaponObject::StartPatricles(engine::Ref<objects::InteractiveObject> worked) {
  isActive = true;
  target = worked;
  particle->Play();
}

void WeaponObject::EndPatricles() {
  isActive = false;
  target = nullptr;
  particle->Stop();
}

void WeaponObject::StartPatricles(engine::Ref<objects::InteractiveObject> worked, float timeAwait) {
  Schedule(timeAwait, [this, worked] { StartPatricles(worked); });
}

void WeaponObject::EndPatricles(float timeAwait) {
  Schedule(timeAwait, [this] { EndPatricles(); });
}

void WeaponObject::Schedule(float seconds, std::function<void()> action) {
  // Makes the newest request win, so an end asked for during a start's wait replaces it. It stops
  // every routine of this component, including any added for another purpose.
  StopAllRoutines();
  StartRoutine(RunAfter(seconds, std::move(action)));
}

}  // namespace player
