/*
 * Takes a player into a puzzle station and out again, and keeps its solved state in step with the
 * save and the quests. `OnInteractive` sets `isUse` and remembers the player, `Finish` marks the
 * solve while that flag is still set, and `Exit` uses the remembered player to give the camera
 * back before clearing it. A kind that solves and leaves in one go must therefore call `Finish`
 * before `Exit`.
 */
#include "game/puzzles/puzzle_object.h"

#include "engine/base/fields/fields.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/hud_handlers.h"
#include "game/events/player_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/player/states/move_to_state.h"
#include "game/quests/quests_manager.h"

namespace puzzles {

using core::EventBus;

void PuzzleObject::Describe(engine::Fields<PuzzleObject>& fields) {
  fields.Base<InteractiveInventoryObject>();
  fields.Required("cameraPoint", &PuzzleObject::cameraPoint);
  fields.Optional("cameraFov", &PuzzleObject::cameraFov);
  fields.Required("playerMovePoint", &PuzzleObject::playerMovePoint);
  fields.Optional("actionSprite", &PuzzleObject::actionSprite);
  fields.Optional("onStart", &PuzzleObject::OnStart);
  fields.Optional("onFinish", &PuzzleObject::OnFinish);
}

void PuzzleObject::Validate(engine::Problems& problems) const {
  if (!actionSprite) problems.push_back("the action button needs its icon, in \"actionSprite\"");
  // Both bounds are refused themselves, since a perspective view needs an angle strictly between
  // them.
  if (cameraFov <= 0 || cameraFov >= 180) problems.push_back("\"cameraFov\" is out of (0, 180)");
}

void PuzzleObject::SetCanInteract(bool value) {
  isCanInteract = value;
  canPlayerInteract = value;
}

void PuzzleObject::OnInteractive(objects::Person person) {
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  // Leaves `isUse` untouched, so an override can test it after calling this to learn whether a
  // player was taken in.
  if (!player) return;

  isUse = true;
  playerController = player;
  EventBus::RaiseEvent<events::ICameraHandler>([this](events::ICameraHandler& camera) {
    camera.SetTarget(cameraPoint, {}, {}, cameraFov, events::ICameraHandler::ShowType::Other);
  });
  EventBus::RaiseEvent(&events::IUIHandler::HideUI);

  const engine::Vector3 spot = playerMovePoint->Position();
  player->ChangeState<player::MoveToState>(
      player::MoveToTransition(spot, GetNode().Position() - spot));
  OnStart();
}

// `ResetPuzzle` is virtual, so a solve without a player also clears the kind's own board.
// Otherwise the flag is set before the signal and the quest update, so both find the station
// solved.
void PuzzleObject::Finish() {
  if (!isUse) return ResetPuzzle();
  isFinished = true;
  OnFinish();
  UpdateProperties();
  quests::QuestsManager::UpdateQuests();
}

void PuzzleObject::Exit() {
  if (!isUse) return;
  EventBus::RaiseEvent(&events::ICameraHandler::SetPlayer, &playerController->GetNode(),
                       playerController->Data()->PositionCameraPlayer());
  EventBus::RaiseEvent(&events::IUIHandler::ShowUI);
  isUse = false;
}

// `isUse` is left alone, so a player who is at the station stays there.
void PuzzleObject::ResetPuzzle() {
  isFinished = false;
  UpdateProperties();
}

void PuzzleObject::Spawn(const core::LocationObject& record) {
  globalID = record.GlobalID;
  timeSpawn = record.TimeSpawn;
  levelIndex = record.Level;
  isFinished = record.IsFinished;
  InteractiveInventoryObject::Spawn(record);
  // Raised on loading too, so listeners must cope with a solve that happened in an earlier
  // session.
  if (isFinished) OnFinish();
}

core::LocationObject PuzzleObject::GetLocationObject() const {
  core::LocationObject record;
  FillPuzzleRecord(record);
  record.TypeObject = core::TypeObject::Puzzle;
  return record;
}

// Shared by the kinds, each of which then sets its own `TypeObject`.
void PuzzleObject::FillPuzzleRecord(core::LocationObject& record) const {
  FillRecord(record);
  record.Level = levelIndex;
  record.IsFinished = isFinished;
}

}  // namespace puzzles
