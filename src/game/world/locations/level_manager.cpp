/*
 * Brings a location scene to its saved state and announces each stage to the loading screen.
 * `OnCreate` spawns the player and subscribes to the zones; the routine started afterwards hands
 * the zones their pollution, restores objects and characters, and only then sets the flag behind
 * `IsLoad`. Later changes in a zone lead to a single delayed update of the day cycle. The static
 * getters read the one instance and cope with its absence.
 */
#include "game/world/locations/level_manager.h"

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/characters/interactive_trigger.h"
#include "game/core/event_bus.h"
#include "game/core/events/shell_handlers.h"
#include "game/core/save/data.h"
#include "game/objects/building/build_zone.h"
#include "game/objects/grid/level_grid.h"
#include "game/online/sign_in/authorization_manager.h"
#include "game/player/player_manager.h"
#include "game/quests/quests_manager.h"
#include "game/session/save_manager.h"
#include "game/session/settings/setting_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/restore.h"
#include "game/world/sky/day_system.h"
#include "game/world/zones/zone.h"

namespace world {
namespace {

using core::EventBus;
using engine::Ref;
using session::SaveManager;

// The loading screen's bar.
constexpr float kZonesStarted = 0.8f;
constexpr float kObjectsRestored = 0.9f;
constexpr float kLoaded = 1;

constexpr double kSettleSeconds = 2;  ///< For late objects to arrive, and again for all to start.
constexpr double kSignInDelay = 1;

void ReportProgress(float value) {
  EventBus::RaiseEvent(&core::ISceneLoadHandler::ProgressLoadScene, value);
}

/// The player may stand in a trigger that could not act while the level was loading.
void RecheckTriggers() {
  for (const auto& trigger : objects::InteractiveObject::AllOf<characters::InteractiveTrigger>()) {
    trigger->UpdateTriggerEnter();
  }
  objects::BuildZone::UpdateTriggerEnter();
}

// No account counts as not being a guest, so the sign-in menu stays closed then.
bool IsGuest() {
  const online::AuthorizationAccount* account = online::AuthorizationManager::Account();
  return account && account->Type == online::AuthorizationType::Guest;
}

}  // namespace

ENGINE_REGISTER(LevelManager);

void LevelManager::Describe(engine::Fields<LevelManager>& fields) {
  fields.Optional("levelGrid", &LevelManager::levelGrid);
  fields.Required("locationData", &LevelManager::locationData);
  fields.Optional("zones", &LevelManager::zones);
  fields.Optional("daySystem", &LevelManager::daySystem);
  fields.Optional("startPoint", &LevelManager::startPoint);
  fields.Optional("rootInteractiveGameObject", &LevelManager::rootInteractiveGameObject);
  fields.Optional("postEffects", &LevelManager::postEffects);
}

// A scene without a manager reads as not loaded, the same answer as during a restore.
bool LevelManager::IsLoad() {
  const Ref<LevelManager> level = Instance();
  return level && level->isLoad;
}

int LevelManager::LevelID() {
  const Ref<LocationData> location = CurrentLevel();
  return location ? location->LocationID() : -1;
}

Ref<LocationData> LevelManager::CurrentLevel() {
  const Ref<LevelManager> level = Instance();
  return level ? level->locationData : nullptr;
}

Ref<objects::LevelGrid> LevelManager::Grid() {
  const Ref<LevelManager> level = Instance();
  return level ? level->levelGrid : nullptr;
}

// Needs a manager in the scene, unlike the getters above; only the effects may be absent.
void LevelManager::SetEnablePostEffect(bool value) {
  if (const Ref<engine::Node> effects = Instance()->postEffects) effects->SetActive(value);
}

void LevelManager::FindZones() { zones = GetNode().GetAllInChildren<Zone>(); }

void LevelManager::OnCreate() {
  Singleton::OnCreate();
  // Zones listed in the content take precedence, and the search fills in only for an empty list.
  if (zones.empty()) FindZones();
  if (!SaveManager::Instance()) return;

  // Asked before `IEStart` runs, because that stores the authored records, after which the
  // location can count as entered.
  isFirstLocation = locationData->ResetTime() && !locationData->IsPlayerEnterLocation();
  const core::save::Player& saved = SaveManager::GetData().Player();
  player::PlayerManager::SpawnPlayer(saved.Position(), saved.Rotation());
  EventBus::RaiseEvent(&core::ILoadingUIHandler::ShowLoading);
  // Subscribed before `StartSpawnOnZones` hands out the saved values, so a change raised there is
  // heard as well.
  for (const Ref<Zone>& zone : zones) zone->OnUpdateValue.Add(this, &LevelManager::UpdateZone);
  SetEnablePostEffect(session::SettingManager::GetEnablePostEffect());
}

// The three fixed waits add up to 5 seconds: 2 for late objects, 2 more before the loading screen
// closes, and 1 before the sign-in menu.
engine::Routine LevelManager::IEStart() {
  co_await engine::Until([] { return static_cast<bool>(SaveManager::Instance()); });
  StartSpawnOnZones();
  ReportProgress(kZonesStarted);
  // All three arguments are read before the routine's body runs. That body may store the authored
  // records, which would change what these calls answer.
  co_await CalculateLastSpawn(locationData->GetObjectsLocation(), locationData->GetNPCObjects(),
                              locationData->IsFirstEnter());
  ReportProgress(kObjectsRestored);
  co_await engine::Seconds(kSettleSeconds);

  // Set before the second wait, so that whatever waits for `IsLoad` starts while the loading
  // screen is still up.
  isLoad = true;
  engine::LogInfo("The level is ready");
  ReportProgress(kLoaded);
  co_await engine::Seconds(kSettleSeconds);

  EventBus::RaiseEvent(&core::ILoadingUIHandler::CloseLoading);
  quests::QuestsManager::UpdateQuests();
  RecheckTriggers();
  co_await engine::Seconds(kSignInDelay);

  if (isFirstLocation && IsGuest()) EventBus::RaiseEvent(&core::IAuthUIHandler::ShowAuthMenu);
  quests::QuestsManager::UpdateQuests();
}

// The lists are taken by value, so the routine's frame keeps its own copies across the frames it
// waits.
engine::Routine LevelManager::CalculateLastSpawn(std::vector<core::LocationObject> locationObjects,
                                                 std::vector<core::NPCObject> npcObjects,
                                                 bool isFirstEnter) {
  const Restore restore(rootInteractiveGameObject, isFirstEnter);
  // The restore takes many frames, and the game may be closed in any of them.
  if (isFirstEnter) locationData->SaveAuthoredRecords();
  // Reads both lists, so it has to run before `locationObjects` is moved away below.
  Restore::RemoveUnlisted(locationObjects, npcObjects);
  co_await engine::NextFrame();
  co_await restore.Objects(std::move(locationObjects));
  co_await engine::NextFrame();
  for (const core::NPCObject& record : npcObjects) restore.Character(record);
}

void LevelManager::StartSpawnOnZones() {
  const core::save::Locations& saved = SaveManager::GetData().Locations();
  for (const Ref<Zone>& zone : zones) {
    // The saved record is looked up by location and by the zone's key, so changing either detaches
    // a zone from its saved pollution.
    zone->StartZone(saved.GetZoneObject(locationData->LocationID(), zone->NameKey()));
  }
}

void LevelManager::UpdateZone() {
  // Stopping the pending run leaves one: if three zones change in a frame, two runs are dropped
  // and the last does the sum.
  updateZone.Stop();
  updateZone = StartRoutine(IEUpdateZone());
}

engine::Routine LevelManager::IEUpdateZone() {
  co_await engine::NextFrame();
  // Also keeps the mean below from dividing by zero.
  if (!daySystem || zones.empty()) co_return;
  float sum = 0;
  for (const Ref<Zone>& zone : zones) sum += zone->GetValuePollutionProgress();
  // Each zone weighs the same whatever its size: 0.2, 0.4 and 0.9 give 1.5 / 3 = 0.5.
  daySystem->UpdateValue(sum / static_cast<float>(zones.size()));
}

}  // namespace world
