/*
 * Keeps three pollution amounts and turns them into what the land, fog, water, spawn areas and
 * save data show. Amounts are loaded by `Spawn`, and the tick begins once `AwaitLevel` has set
 * `startPollution`. Objects that enter the trigger are handed callbacks into the zone, through
 * which they change the amounts. Most changes only touch the numbers; `LateUpdate` then clamps,
 * shows and saves them in that order. The player's entering and leaving drives the zone events for
 * the HUD.
 */
#include "game/world/zones/zone.h"

#include "engine/assets/localization.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/render/effects/particle_emitter.h"
#include "game/core/event_bus.h"
#include "game/core/save/data.h"
#include "game/core/time/time_tick.h"
#include "game/events/hud_handlers.h"
#include "game/objects/interactive_object.h"
#include "game/online/notifications/notification_manager.h"
#include "game/player/player_controller.h"
#include "game/session/save_manager.h"
#include "game/world/ground/terrain_system/grass_collider.h"
#include "game/world/ground/terrain_system/terrain.h"
#include "game/world/locations/level_manager.h"
#include "game/world/zones/spawn_zone.h"
#include "game/world/zones/water.h"
#include "game/world/zones/zone_data.h"

namespace world {
namespace {

using core::EventBus;
using engine::Ref;
using events::IZoneHandler;

constexpr float kStartDelay = 1;
constexpr float kTickSeconds = 1;

// Of the mean pollution.
constexpr double kCleanBelow = 0.2;
constexpr float kDirtyAbove = 0.5f;
constexpr float kRemindFrom = 0.3f;

constexpr float kShortestGrass = 0.3f;
constexpr int kReminderDays = 3;

void ScheduleReminders() {
  for (int day = 1; day <= kReminderDays; ++day) {
    online::NotificationManager::CreateNotification(
        fmt::format("ZONE_{}", day), engine::Translate("Notification", "ZoneTitle"),
        engine::Translate("Notification", "ZoneText"),
        core::TimeTick::Now() + engine::TimeSpan::FromDays(day));
  }
}

}  // namespace

ENGINE_REGISTER(Zone);

void Zone::Describe(engine::Fields<Zone>& fields) {
  fields.Required("zoneData", &Zone::zoneData);
  fields.Optional("spawnZones", &Zone::spawnZones);
  fields.Optional("calculateDirtFogSize", &Zone::calculateDirtFogSize);
  fields.Optional("dirtFog", &Zone::dirtFog);
  fields.Optional("dirtCollider", &Zone::dirtCollider);
  fields.Optional("terrain", &Zone::terrain);
  fields.Optional("water", &Zone::water);
  fields.Required("clearObjects", &Zone::clearObjects);
  fields.Required("dirtObjects", &Zone::dirtObjects);
  fields.Action("CallClearZone", &Zone::ClearZone);
  fields.Action("CallDirtZone", &Zone::DirtZone);
}

void Zone::Validate(engine::Problems& problems) const {
  if (!GetComponent<engine::BoxCollider>()) problems.push_back("it needs a BoxCollider");
  // With a maximum of 0 the water ratio is always 0, so the surfaces could never look polluted.
  if (water && !UseWater()) problems.push_back("it has water, but its maxWaterPollution is 0");
}

void Zone::OnCreate() {
  const Ref<engine::BoxCollider> box = GetComponent<engine::BoxCollider>();
  box->SetTrigger(true);
  // The box can only be given to one emitter; with several, each keeps its authored shape.
  if (calculateDirtFogSize && dirtFog.size() == 1) dirtFog[0]->SetBox(box->Center(), box->Size());
  if (spawnZones.empty()) FindSpawnZones();
}

void Zone::FindSpawnZones() { spawnZones = GetNode().GetAllInChildren<SpawnZone>(); }

// Reading

const std::string& Zone::NameKey() const { return zoneData->NameKey(); }

std::string Zone::Name() const { return engine::Translate("Zones", NameKey()); }

bool Zone::UseWater() const { return zoneData->MaxWaterPollution() > 0; }

Zone::Amounts Zone::Maxima() const {
  return {zoneData->MaxGroundPollution(), zoneData->MaxWaterPollution(),
          zoneData->MaxAirPollution()};
}

float Zone::Ratio(Kind kind) const {
  const float maximum = Maxima()[kind];
  // A kind with a maximum of 0 is one the zone lacks. It counts as 0, which also avoids dividing
  // by zero.
  return maximum > 0 ? pollution[kind] / maximum : 0;
}

float Zone::GetValuePollutionProgress() const {
  // Water joins the divisor only where the zone has it. Ground 0.5 and air 0.25 give 0.375 without
  // water; with a water ratio of 0 they give 0.25.
  return (Ratio(kGround) + Ratio(kWater) + Ratio(kAir)) / (UseWater() ? 3.0f : 2.0f);
}

core::ZoneObject Zone::GetZoneObject() const {
  // Saves ratios rather than amounts. `Spawn` multiplies them by the maxima, so a save still fits
  // after the maxima in the data change.
  return {NameKey(), Ratio(kGround), Ratio(kWater), Ratio(kAir)};
}

// Starting and ticking

void Zone::StartZone(const core::ZoneObject* saved) {
  // Comes first, because it hands the areas their share; until then they hold the default of 1,
  // which allows every spot.
  Spawn(saved);
  for (const Ref<SpawnZone>& area : spawnZones) area->StartSpawn();
}

void Zone::Spawn(const core::ZoneObject* saved) {
  // The maxima serve both as the start of a new zone and as the scale for saved ratios: 0.5 of a
  // maximum of 80 becomes 40.
  pollution = Maxima();
  if (saved)
    pollution *= Amounts(saved->GroundPollution, saved->WaterPollution, saved->AirPollution);
  UpdateVisual();
  // A zone without a save gets its entry at once; a loaded one has nothing new to write.
  if (!saved) UpdateProperties();
}

void Zone::Initialize(float ground, float water, float air) {
  pollution = {ground, water, air};
  UpdateVisual();
  UpdateProperties();
}

engine::Routine Zone::AwaitLevel() {
  co_await engine::Until(&LevelManager::IsLoad);
  co_await engine::Seconds(kStartDelay);
  startPollution = true;
  // Brings the amounts into range after `UpdatePollutionFirst`, which may have pushed them past
  // either end before the start.
  ClampAmounts();
  UpdateVisual();
  UpdateProperties();
}

void Zone::LateUpdate() {
  if (!startPollution) return;
  updateTime += engine::DeltaTime();
  if (updateTime < kTickSeconds) return;
  updateTime = 0;
  ClampAmounts();  // An object that has arrived late may only now have caught up.
  UpdateVisual();
  UpdateProperties();
}

// Changing

void Zone::UpdatePollution(float ground, float water, float air) {
  if (!startPollution) return;
  UpdatePollutionFirst(ground, water, air);
  ClampAmounts();
}

void Zone::UpdatePollutionFirst(float ground, float water, float air) {
  // Left unclamped so that contributions can arrive in any order: 10 - 30 + 25 ends at 5, whereas
  // clamping after each step would give 25.
  pollution += Amounts(ground, water, air);
}

void Zone::SetRatio(Kind kind, float ratio) {
  if (startPollution) pollution[kind] = Maxima()[kind] * engine::Clamp01(ratio);
}

void Zone::ClampAmounts() {
  for (const Kind kind : {kGround, kWater, kAir}) {
    pollution[kind] = engine::Clamp(pollution[kind], 0.0f, Maxima()[kind]);
  }
}

void Zone::ClearZone() {
  // Lets the tick run even if `AwaitLevel` has not finished. The new amounts are shown and saved
  // at the next tick, not here.
  startPollution = true;
  pollution = {};
  engine::LogInfo("Zone Cleared");
}

void Zone::DirtZone() {
  startPollution = true;
  pollution = Maxima();
}

// Showing and saving

void Zone::UpdateVisual() {
  const float progress = GetValuePollutionProgress();
  ShowOnLand(progress);
  // Raised only with the player inside, so that other zones' ticks do not replace what the view
  // shows.
  if (playerInZone) EventBus::RaiseEvent(&IZoneHandler::UpdateView, this);

  // Growth stops outright above one half rather than fading out: 0.5 still allows half of the
  // spots, 0.51 none.
  const float regrowth = progress > kDirtyAbove ? 0 : 1 - progress;
  for (const Ref<SpawnZone>& area : spawnZones) area->UpdateProgressCount(regrowth);

  // Between the two limits, at 0.3 for example, neither node is active.
  clearObjects->SetActive(progress < kCleanBelow);
  dirtObjects->SetActive(progress > kDirtyAbove);
  OnUpdateValue();
}

void Zone::ShowOnLand(float progress) {
  if (dirtCollider) {
    dirtCollider->UpdateGrassDirt(progress);
    // Grass shrinks as pollution rises but keeps a minimum height: 0.4 gives 0.6, while 0.9 gives
    // 0.3 instead of 0.1.
    dirtCollider->UpdateHeightGrass(engine::Clamp(1 - progress, kShortestGrass, 1.0f));
  }
  if (terrain) terrain->UpdateDirt(progress);
  for (const Ref<engine::ParticleEmitter>& fog : dirtFog) {
    // Alpha carries the density and leaves the hue alone, which `DaySystem` sets by the hour on
    // its own fog emitter.
    fog->SetStartColor(fog->StartColor().WithAlpha(progress));
    fog->GetNode().SetActive(progress > kCleanBelow);
  }
  if (water) water->UpdateValue(WaterPollutionProgress());
}

void Zone::UpdateProperties() {
  session::SaveManager::GetData().Locations().UpdateZone(GetZoneObject(), LevelManager::LevelID());
  session::SaveManager::Save(false, true);
  if (GetValuePollutionProgress() >= kRemindFrom) ScheduleReminders();
}

// Who is inside

void Zone::OnTriggerEnter(engine::Collider& other) {
  // Looks up through the parents, since an object's collider may sit on a child node. The player
  // is recognised only by the collider's own node.
  if (const auto object = other.GetNode().GetInParents<objects::InteractiveObject>()) {
    HandHooksTo(*object);
  } else if (other.GetComponent<player::PlayerController>()) {
    playerInZone = true;
    EventBus::RaiseEvent(&IZoneHandler::Show, this);
  }
}

void Zone::OnTriggerExit(engine::Collider& other) {
  if (!other.GetComponent<player::PlayerController>()) return;
  playerInZone = false;
  EventBus::RaiseEvent(&IZoneHandler::Hide);

  // Across a shared border, the player enters the next zone before leaving this one.
  for (const Ref<Zone>& zone : engine::FindComponents<Zone>()) {
    // Shows the first other zone that still holds the player, after the `Hide` above. The flag
    // must be cleared before this loop, or the zone being left could find itself.
    if (zone->playerInZone) return EventBus::RaiseEvent(&IZoneHandler::Show, zone);
  }
}

void Zone::HandHooksTo(objects::InteractiveObject& object) {
  // Wraps a member function in a callback bound to this zone. One generic form serves both the
  // updates with three amounts and the getters with none.
  const auto hook = [zone = Ref<Zone>(this)](auto method) {
    return [zone, method](auto... amounts) { return std::invoke(method, *zone, amounts...); };
  };
  // Entering another zone replaces these callbacks, so the object then reports to the zone it
  // entered last. `OnTriggerExit` leaves them in place.
  object.OnUpdatePollution = hook(&Zone::UpdatePollution);
  object.OnUpdatePollutionFirst = hook(&Zone::UpdatePollutionFirst);
  object.GetPollutionOnZone = hook(&Zone::GetValuePollutionProgress);
  object.GetPollutionGroundOnZone = hook(&Zone::GetPollutionGroundPerPercent);
  object.GetPollutionWaterOnZone = hook(&Zone::GetPollutionWaterPerPercent);
  object.GetPollutionAirOnZone = hook(&Zone::GetPollutionAirPerPercent);
}

}  // namespace world
