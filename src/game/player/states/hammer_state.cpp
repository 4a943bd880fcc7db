/*
 * Drives a timed job through a routine: strike, wait a second, check whether to go on. The derived
 * state keeps the count through Progress and AddSecond, and leaves through `job.end`. Update
 * reports a vanished object as a failure, and Exit stops the routine.
 */
#include "game/player/states/hammer_state.h"

#include "game/core/agents/animation_controller.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/events/hud_handlers.h"
#include "game/objects/interactive_game_object.h"
#include "game/player/animation_hashes.h"
#include "game/player/gear/hand_controller.h"
#include "game/player/input/player_input.h"
#include "game/player/player_controller.h"
#include "game/player/status/player_status.h"

namespace player {
namespace {

constexpr float kStrokeSeconds = 1;
constexpr float kVolume = 0.5f;

}  // namespace

void HammerState::StartInteract(const Job& newJob) {
  job = newJob;
  animationController->SetBool(AnimationHashes::Building, true);
  animationController->SetFloat(AnimationHashes::BuildingType, static_cast<float>(job.stroke));
  StandStill();
  Player().Hand()->SetActiveHammer(true);
  interactRoutine = Player().StartRoutine(IEInteract());
}

void HammerState::Update() {
  if (!job.object) return job.end(false);
  FaceWork(job.object->PointMove());
  CameraRotation(movement);
}

void HammerState::Exit() {
  Controls().ResetAction();
  Player().Hand()->RemoveItem(0);
  animationController->SetBool(AnimationHashes::Building, false);
  Player().Hand()->SetActiveHammer(false);
  interactRoutine.Stop();
}

engine::Routine HammerState::IEInteract() {
  // A job of 3 seconds, begun at zero, strikes at 0, 1 and 2 seconds and ends at 3. Letting go of
  // the button during the last second still succeeds, as that second is already counted.
  do {
    Strike();
    co_await engine::Seconds(kStrokeSeconds);
  } while (job.object && isAction && Progress() < job.seconds);
  EndInteract();
}

void HammerState::EndInteract() { job.end(job.object && Progress() >= job.seconds); }

void HammerState::Strike() {
  // Cut to a whole number per strike: 10 energy over 4 seconds takes 2 each time, 8 in all. The
  // lower bound keeps a job of half a second from being charged double.
  const float share = static_cast<float>(job.energy) / std::max(job.seconds, kStrokeSeconds);
  Energy().SetValue(Energy().Value() - std::trunc(share));
  AddSecond();
  core::EventBus::RaiseEvent(&events::IHealthChangeHundler::OnTimeChange,
                             job.object->PositionWithOffset(), Progress() - kStrokeSeconds,
                             Progress(), job.seconds);
}

void HammerState::Sound() const { PlaySound(job.object->Data()->BuildSound(), kVolume); }

}  // namespace player
