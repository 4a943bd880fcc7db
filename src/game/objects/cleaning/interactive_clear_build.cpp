/*
 * Burns fuel to lower the pollution of a zone, live and for time that has passed unseen. After the
 * start, CatchUp settles the time since the stamp in one go, and only then may Update burn fuel
 * each frame and clean in small steps. Both paths go through Clean and then move the stamp to now,
 * so that no stretch of time is cleaned twice.
 */
#include "game/objects/cleaning/interactive_clear_build.h"

#include "engine/base/fields/fields.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/quests/quests_manager.h"

namespace objects {
namespace {

constexpr int kFuelSlots = 4;
constexpr int kFuelPerSlot = 25;
constexpr float kSecondsPerMinute = PollutionTimer::kSecondsPerMinute;

}  // namespace

ENGINE_REGISTER(InteractiveClearBuild);

void InteractiveClearBuild::OnCreate() {
  InteractiveGameObject::OnCreate();
  // The base inventory is replaced by fuel slots, which hold 4 times 25, or 100 items at most.
  UpdateInventory(std::make_unique<core::SelectedCountSlotInventory>(kFuelSlots, kFuelPerSlot));
}

engine::Routine InteractiveClearBuild::IEStart() {
  co_await InteractiveGameObject::IEStart();
  CatchUp();
  isCaughtUp = true;
}

// Cleans for whole fuelled minutes, limited by the time away. With fuel for 200 seconds and 10
// minutes away, 3 minutes are cleaned and 180 seconds of fuel are charged.
void InteractiveClearBuild::CatchUp() {
  const float fuelled = std::floor(fuel.GetAllTime(GetInventory()) / kSecondsPerMinute);
  const float minutes = std::min(fuelled, PollutionTimer::MinutesSince(TimeSpawn()));
  // Below one minute nothing is charged and the stamp stays where it is.
  if (minutes < 1) return;

  Clean(OnUpdatePollutionFirst, minutes);
  fuel.AddTime(minutes * kSecondsPerMinute, GetInventory());
  // The stamp moves to now even if the fuel ran out earlier, so the unfuelled rest is not made up
  // for after refuelling.
  StampNow();
}

void InteractiveClearBuild::Update() {
  if (!isSpawned || !isCaughtUp) return;
  // Fuel burns every frame, while cleaning waits for the timer's step. Without fuel the timer
  // stands still as well.
  if (!fuel.Update(OnUpdatePollution, GetInventory(), engine::DeltaTime())) return StopAnimation();
  if (!timer.Advance().step) return;

  // One step cleans a sixtieth of a minute's amount.
  Clean(OnUpdatePollution, 1 / kSecondsPerMinute);
  StampNow();
  // Also brings the animation back at the first step after refuelling.
  StartAnimation();
}

// Listeners take changes to add, so the removed amounts are passed on as negative numbers. With no
// listener nothing happens.
void InteractiveClearBuild::Clean(const PollutionChange& change, float minutes) const {
  const engine::Vector3 removed = PollutionTimer::Amounts(*data, minutes);
  if (change) change(-removed.x, -removed.y, -removed.z);
}

void InteractiveClearBuild::OnInteractive(Person person) {
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  core::EventBus::RaiseEvent(&events::IClearBuildUIHandler::ShowClearBuild, player, this,
                             player->Data()->PositionCameraFoundation(),
                             player->Data()->PositionCameraPlayer());
}

void InteractiveClearBuild::OnUpdateInvenory(core::Slot& /*slot*/) {
  UpdateProperties();
  quests::QuestsManager::UpdateQuests();
}

void InteractiveClearBuild::Spawn(const core::LocationObject& record) {
  // One that is spawned already comes out of the build basket, where it has not been burning.
  const bool wasStored = isSpawned;
  // Set before the base spawns, because GetLocationObject reads it if the base stores the record
  // at once.
  fuel = record.Fuel;
  InteractiveGameObject::Spawn(record);
  if (wasStored) StampNow();
}

core::LocationObject InteractiveClearBuild::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::CleanBuild;
  record.Fuel = fuel;
  return record;
}

}  // namespace objects
