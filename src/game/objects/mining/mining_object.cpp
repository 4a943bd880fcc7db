/*
 * Turns the time since the last production into items, so a mine catches up on the player's
 * absence in one step. Update counts the finished periods and passes them to AddItem, which rolls
 * items into the slots and stamps the time anew. The slots are built by MakeSlots, first on
 * creation and again in Spawn from the saved record.
 */
#include "game/objects/mining/mining_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/core/time/time_tick.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/player_manager.h"
#include "game/world/locations/level_manager.h"

namespace objects {
namespace {

constexpr float kPercentWithoutZone = 100;

MiningCondition Condition(const std::function<float()>& reading, float minimum) {
  // Outside a zone the reading is empty and must not be called. The 100 used instead gives a
  // fraction of 1, above any minimum below 1.
  return {reading ? reading() : kPercentWithoutZone, minimum};
}

}  // namespace

ENGINE_REGISTER(MiningObject);

void MiningObject::OnCreate() {
  InteractiveGameObject::OnCreate();
  MakeSlots(data->StartSlotsMining(), 0);
}

void MiningObject::MakeSlots(int count, int level) {
  auto made = std::make_unique<core::SelectedCountSlotInventory>(
      count, data->GetUpgradeCountInSlotOnMining(level));
  // Taken before the move, which leaves made null.
  slots = made.get();
  UpdateInventory(std::move(made));
}

// Production

MiningCondition MiningObject::Ground() const {
  return Condition(GetPollutionGroundOnZone, data->MinMiningPollutionGround());
}

MiningCondition MiningObject::Water() const {
  return Condition(GetPollutionWaterOnZone, data->MinMiningPollutionWater());
}

MiningCondition MiningObject::Air() const {
  return Condition(GetPollutionAirOnZone, data->MinMiningPollutionAir());
}

void MiningObject::Update() {
  if (!isSpawned || !world::LevelManager::IsLoad()) return;
  const double elapsed = (core::TimeTick::Now() - TimeSpawn()).TotalSeconds();
  const double period = data->TimeMiningPerSecond();  // Content keeps it above 0.
  // With a period of 600, 1800 seconds give 3 periods. Below one period nothing is stamped, so the
  // time keeps adding up.
  if (elapsed >= period) AddItem(engine::ToInt(elapsed / period));
}

void MiningObject::AddItem(int count) {
  // The zone is judged once for all periods. A polluted one gives 0 rolls but is still stamped, so
  // that time cannot yield items later.
  const int rolls = CheckPollition() ? count : 0;
  // Months away are a million periods, of which the first few fill it.
  for (int roll = 0; roll < rolls && !IsFull(); ++roll) {
    AddItemsSilently(data->MinigResurces().GetResurces()->GetFastItems());
  }
  StampNow();
}

bool MiningObject::IsFull() const {
  return std::ranges::all_of(slots->Slots(),
                             [](const auto& slot) { return slot->Count() >= slot->MaxCount(); });
}

// Use

void MiningObject::OnInteractive(Person person) {
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  const engine::Ref<player::PlayerData> profile = player::PlayerManager::GetPlayerData();
  core::EventBus::RaiseEvent(&events::IMiningUIHandler::ShowMining, player, this,
                             profile->PositionCameraFoundation(), profile->PositionCameraPlayer());
}

void MiningObject::AddSlot() {
  slots->AddSlots(1);
  UpdateProperties();
}

void MiningObject::Upgrade() {
  InteractiveGameObject::Upgrade();
  // Read after the base Upgrade, so that the limit fits the resulting level.
  slots->SetMaxCountInSlot(data->GetUpgradeCountInSlotOnMining(levelIndex));
}

// Its record

void MiningObject::Spawn(const core::LocationObject& record) {
  // The record of a mine that is authored in a scene lists no slots yet.
  const int saved = static_cast<int>(record.Inventory.size());
  // The level comes from the record because the base Spawn has not run yet.
  MakeSlots(saved > 0 ? saved : data->StartSlotsMining(), record.Level);
  InteractiveGameObject::Spawn(record);
}

core::LocationObject MiningObject::GetLocationObject() const {
  core::LocationObject record = InteractiveGameObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Mining;
  return record;
}

}  // namespace objects
