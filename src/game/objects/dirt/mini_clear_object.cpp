/*
 * Takes pollution out of a zone, using the same per-minute calculation with which rubbish adds it.
 * Interacting sets `isStarted` and stamps the time; the update then cleans second by second, and
 * the start routine makes up for the whole minutes since the stamp. Restoring a started one raises
 * `onStart` again, but not `onFirstStart`.
 */
#include "game/objects/dirt/mini_clear_object.h"

#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/save/location_object.h"
#include "game/quests/quests_manager.h"
#include "game/world/zones/zone.h"

namespace objects {

ENGINE_REGISTER(MiniClearObject);

void MiniClearObject::Describe(engine::Fields<MiniClearObject>& fields) {
  fields.Base<InteractiveGameObject>();
  fields.Optional("onStart", &MiniClearObject::onStart);
  fields.Optional("onFirstStart", &MiniClearObject::onFirstStart);
  fields.Optional("zone", &MiniClearObject::zone);
}

void MiniClearObject::Validate(engine::Problems& problems) const {
  InteractiveGameObject::Validate(problems);
  if (data && data->ID() != 0) problems.push_back("saves know its kind as the one with id 0");
}

void MiniClearObject::OnInteractive(Person person) {
  if (!AsPlayer(person)) return;
  isStarted = true;
  onStart();
  onFirstStart();
  engine::GetSystem<engine::Device>().Vibrate();
  // Counting begins at this moment, so the time it stood unused earns no cleaning.
  StampNow();
  quests::QuestsManager::UpdateQuests();
}

engine::Routine MiniClearObject::IEStart() {
  co_await InteractiveGameObject::IEStart();
  if (!zone) co_return;
  // A zone ignores changes until it has started. In that frame its rubbish catches up.
  co_await engine::Until([this] { return zone->IsStarted(); });
  co_await engine::NextFrame();

  const float minutes = PollutionTimer::MinutesSince(TimeSpawn());
  // One that was not started, or has less than a whole minute to make up for, leaves the zone and
  // its stamp alone.
  if (!isStarted || minutes == 0) co_return;
  Clean(minutes);
  StampNow();
}

void MiniClearObject::Update() {
  if (!isStarted) return;
  const PollutionTimer::Due due = timer.Advance();
  if (due.step && zone) Clean(1 / PollutionTimer::kSecondsPerMinute);
  if (due.save) StampNow();
}

void MiniClearObject::Clean(float minutes) {
  // The sign turns pollution into cleaning: a ground rate of 6 over 2 minutes passes -12 to the
  // zone.
  const engine::Vector3 change = -PollutionTimer::Amounts(*data, minutes);
  zone->UpdatePollution(change.x, change.y, change.z);
}

void MiniClearObject::Spawn(const core::LocationObject& record) {
  // The flag is set before the base class spawns it, so whatever runs from there already sees the
  // saved state.
  isStarted = record.IsStarted;
  InteractiveGameObject::Spawn(record);
  if (isStarted) onStart();
}

core::LocationObject MiniClearObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::MiniClean;
  record.IsStarted = isStarted;
  return record;
}

}  // namespace objects
