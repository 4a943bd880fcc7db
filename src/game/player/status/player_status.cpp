/*
 * Keeps the energy and sprint gauges filled and passes their changes on to the HUD. `Init` has to
 * come first: it ties the gauges to their HUD events and supplies the data that `Update` needs.
 * Energy comes back in whole steps measured by timestamps, whereas sprint refills smoothly by
 * frame time.
 */
#include "game/player/status/player_status.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/time.h"
#include "game/core/event_bus.h"
#include "game/core/time/time_tick.h"
#include "game/events/hud_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/player/player_data.h"

namespace player {
namespace {

constexpr int kMostStepsAtOnce = 10000;
constexpr float kRunningStick = 0.5f;  ///< A stick pushed less far than this is a rest.

void ShowEnergy(float value, float maxValue, bool immediately) {
  core::EventBus::RaiseEvent(&events::IEnergyChangeHundler::OnEnergyChange, engine::ToInt(value),
                             engine::ToInt(maxValue), immediately);
}

void EnergyChange(float value, float maxValue) { ShowEnergy(value, maxValue, false); }

void EnergySprintChange(float value, float maxValue) {
  core::EventBus::RaiseEvent(&events::IEnergySprintChangeHundler::OnEnergySprintChange, value,
                             maxValue);
}

}  // namespace

ENGINE_REGISTER(PlayerStatus);

void PlayerStatus::Init(engine::Ref<PlayerData> newPlayerData,
                        std::shared_ptr<core::StatusValue> savedEnergy) {
  playerData = newPlayerData;

  // The old record is shared and may outlive this component's use of it, so it is unhooked before
  // being replaced. This also avoids a double subscription when the same record is passed again.
  energy->OnValueChange.Remove(this);
  energy = std::move(savedEnergy);
  energy->OnValueChange.Add(this, &EnergyChange);

  const auto fullSprint = static_cast<float>(playerData->MaxEnergySprint());
  energySprint = core::StatusValue(fullSprint, fullSprint);
  energySprint.OnValueChange.Add(this, &EnergySprintChange);
}

void PlayerStatus::UpdateView() const {
  energy->UpdateView();
  ShowEnergy(energy->Value(), energy->MaxValue(), true);
}

float PlayerStatus::TimeLeft() const {
  return static_cast<float>((core::TimeTick::Now() - energy->LastUpdate()).TotalSeconds());
}

// With an interval of 60 and 45 seconds gone this gives 15. It stops at 0 when a step is due but
// not yet paid.
float PlayerStatus::TimeToAddEnergy() const {
  return std::max(static_cast<float>(playerData->DefoultTimeAddEnergy()) - TimeLeft(), 0.0f);
}

void PlayerStatus::Update() {
  if (!playerData) return;
  RegenerateEnergy();
  energy->UpdateBuffs();
  RefillSprint();
}

void PlayerStatus::RegenerateEnergy() {
  const int steps =
      engine::ToInt(TimeLeft() / static_cast<float>(playerData->DefoultTimeAddEnergy()));
  if (steps < 1) return;

  // The clock restarts even when the gauge is full, so time spent full does not build up into a
  // burst once energy is spent.
  energy->UpdateLastUpdate();
  if (energy->Value() >= energy->MaxValue()) return;
  // The cap bounds the payout after a long absence: at 5 energy a step it is at most 50000.
  energy->Refill(
      static_cast<float>(std::min(steps, kMostStepsAtOnce) * playerData->DefoultCountAddEnergy()));
}

void PlayerStatus::RefillSprint() {
  // Both conditions are needed to hold the refill back: with sprint on but the stick at 0.3, the
  // gauge still fills.
  if (InputManager::IsSprint() && glm::length(InputManager::Movement()) >= kRunningStick) return;
  energySprint.Refill(static_cast<float>(playerData->AddEnergySprintPerSecond()) *
                      engine::DeltaTime());
}

}  // namespace player
