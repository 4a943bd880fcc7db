/*
 * Works through a queue of cutscene requests. StartCutscene adds to it, PlayNext moves the front
 * request into `currentCutscene`, and IEPlay waits for the right moment and plays it. EndCutscene
 * then clears the current request and starts the next, so a set `currentCutscene` means that the
 * manager is busy.
 */
#include "game/quests/cutscenes/cutscene_manager.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/log.h"
#include "game/core/event_bus.h"
#include "game/events/player_handlers.h"
#include "game/player/input/input_manager.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/quests/dialogue/dialogue_events.h"
#include "game/world/locations/level_manager.h"

namespace quests {

using core::EventBus;
using engine::Ref;
using events::IPlayerControlsHandler;

namespace {

/// How long a cutscene may stay missing from a scene that has loaded.
constexpr float kPatienceSeconds = 10;

// With no level manager there is no loading to wait for.
bool IsSceneReady() { return !world::LevelManager::Instance() || world::LevelManager::IsLoad(); }

engine::Routine AwaitRegistration(std::string key) {
  float waited = 0;
  while (!Cutscene::Find(key) && waited < kPatienceSeconds) {
    engine::LogError("Cutscene with key '{}' dont found", key);
    co_await engine::NextFrame();
    // Time counts only while the scene is ready: a level that loads for 30 seconds uses up none of
    // the 10 seconds of patience.
    if (IsSceneReady()) waited += engine::DeltaTime();
  }
}

}  // namespace

ENGINE_REGISTER(CutsceneManager);

void CutsceneManager::Describe(engine::Fields<CutsceneManager>& fields) {
  fields.Required("cutsceneMenu", &CutsceneManager::cutsceneMenu);
}

void CutsceneManager::AwakeSingletone() {
  HideCutscene();
  EventBus::Subscribe(this);
}

bool CutsceneManager::IsCutsceneActive() {
  const Ref<CutsceneManager> manager = Instance();
  return manager && manager->currentCutscene;
}

// The manager must exist. A request refused for an empty or repeated key never has its `end`
// called.
void CutsceneManager::StartCutscene(std::string_view key, bool waitEndDialogue,
                                    std::function<void()> end) {
  if (key.empty()) {
    engine::LogError("Cutscene key is empty");
    return;
  }
  CutsceneManager& manager = *Instance();
  if (manager.IsRequested(key)) return;
  manager.awaitCutscenes.push_back({std::string(key), waitEndDialogue, std::move(end)});
  // While one is current, EndCutscene will get to this request in its turn.
  if (manager.currentCutscene) return;

  player::InputManager::Reset();
  manager.PlayNext();
}

void CutsceneManager::EndCutscene() {
  CutsceneManager& manager = *Instance();
  manager.StopAllRoutines();
  manager.currentCutscene.reset();
  // If another request waits, PlayNext turns the controls off again at once.
  EventBus::RaiseEvent(&IPlayerControlsHandler::SetActiveControls, true);
  if (!manager.awaitCutscenes.empty()) manager.PlayNext();
}

bool CutsceneManager::IsRequested(std::string_view key) const {
  const auto hasKey = [key](const AwaitCutsceneShort& request) { return request.key == key; };
  return (currentCutscene && hasKey(*currentCutscene)) ||
         std::ranges::any_of(awaitCutscenes, hasKey);
}

void CutsceneManager::PlayNext() {
  currentCutscene = std::move(awaitCutscenes.front());
  awaitCutscenes.pop_front();
  EventBus::RaiseEvent(&IPlayerControlsHandler::SetActiveControls, false);
  StartRoutine(IEPlay(*currentCutscene));
}

// Takes the request by value, since EndCutscene resets `currentCutscene` while this may still need
// it.
engine::Routine CutsceneManager::IEPlay(AwaitCutsceneShort request) {
  const auto finish = [end = request.end] {
    EndCutscene();
    // Called after the request is cleared, so `end` may ask for the same key again.
    if (end) end();
  };

  co_await AwaitRegistration(request.key);
  // The cutscene may register before its level has finished loading.
  co_await engine::Until(IsSceneReady);
  while (request.waitEndDialogue && DialogueEvents::IsDialogue()) {
    co_await engine::NextFrame();
  }

  const Ref<Cutscene> cutscene = Cutscene::Find(request.key);
  if (cutscene) {
    cutscene->Play(finish);
    // Its end stops this routine. The wait is for one that goes with its scene before that.
    while (cutscene) co_await engine::NextFrame();
    // The cutscene went without finishing, so its own call to hide the screen never came.
    EventBus::RaiseEvent(&ICutsceneHandler::HideCutscene);
  } else {
    engine::LogError("Cutscene with key '{}' never turned up and is dropped", request.key);
  }
  finish();
}

void CutsceneManager::ShowCutscene(Ref<Cutscene> cutscene) { cutsceneMenu->Show(cutscene); }

void CutsceneManager::HideCutscene() { cutsceneMenu->Hide(); }

}  // namespace quests
