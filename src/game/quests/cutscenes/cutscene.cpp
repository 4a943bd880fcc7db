/*
 * Keeps a static registry of cutscenes by key and runs one from start to end. Play hands the
 * picture to the cutscene's own camera, and either AwaitEnd or Skip leads to FinishPlaying, which
 * hands it back. The static `playing` tells whose turn it is.
 */
#include "game/quests/cutscenes/cutscene.h"

#include <utility>

#include "engine/animation/timeline.h"
#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/events/quest_handlers.h"

namespace quests {

using core::EventBus;
using events::ICameraHandler;
using events::ICutsceneHandler;
using events::IMainCameraHandler;

ENGINE_REGISTER(Cutscene);

void Cutscene::Describe(engine::Fields<Cutscene>& fields) {
  fields.Required("key", &Cutscene::key);
  fields.Required("playableDirector", &Cutscene::playableDirector);
  fields.Required("cutsceneCamera", &Cutscene::cutsceneCamera);
  fields.Optional("onStart", &Cutscene::onStart);
  fields.Optional("onFinish", &Cutscene::onFinish);
}

engine::Ref<Cutscene> Cutscene::Find(std::string_view key) {
  const auto found = All.find(key);
  return found == All.end() ? nullptr : found->second;
}

void Cutscene::OnCreate() {
  // The first to register keeps the key; a later one with the same key is only logged and can't be
  // found.
  if (Find(key)) {
    engine::LogError("Cutscene with key '{}' already exists", key);
  } else {
    All[key] = this;
  }
  playableDirector->SetPlaysOnStart(false);
  cutsceneCamera->GetNode().SetActive(false);
}

void Cutscene::OnDestroy() {
  // A duplicate that was never registered must not remove the entry of the one that was.
  if (Find(key).Get() == this) All.erase(key);
}

void Cutscene::Play(std::function<void()> callback) {
  playing = this;
  callbackFinish = std::move(callback);
  onStart();
  EventBus::RaiseEvent(&ICameraHandler::SetActiveCamera, false);
  cutsceneCamera->GetNode().SetActive(true);
  playableDirector->Play();
  EventBus::RaiseEvent(&ICutsceneHandler::ShowCutscene, this);
  EventBus::RaiseEvent(&IMainCameraHandler::SetMainCamera, cutsceneCamera);
  StartRoutine(AwaitEnd());
}

void Cutscene::Skip() {
  if (playing.Get() != this) return;
  // Stops AwaitEnd, which would otherwise finish the cutscene a second time.
  StopAllRoutines();
  FinishPlaying();
}

engine::Routine Cutscene::AwaitEnd() {
  co_await engine::Seconds(playableDirector->Duration());
  FinishPlaying();
}

void Cutscene::FinishPlaying() {
  // Cleared before the callback, so that a value found below can only come from a new cutscene.
  playing = nullptr;
  cutsceneCamera->GetNode().SetActive(false);
  playableDirector->Stop();
  // Emptied before the call, so the callback runs once and may itself start this cutscene again
  // with a new one.
  if (const auto callback = std::exchange(callbackFinish, {})) callback();
  onFinish();

  // The callback may have started the next one, which then has the picture.
  if (playing) return;
  EventBus::RaiseEvent(&ICutsceneHandler::HideCutscene);
  EventBus::RaiseEvent(&ICameraHandler::SetActiveCamera, true);
  EventBus::RaiseEvent(&IMainCameraHandler::SetMainCamera, ICameraHandler::MainCamera);
}

}  // namespace quests
