/*
 * An exit that waits for the player to interact with it, and may show something before the scene
 * changes. The change itself is packed into a callback, which is run at once or handed to a
 * cutscene or to the time-passing screen. Like the walk-in exit, it is listed in
 * SceneTransition::ALL between OnCreate and OnDestroy.
 */
#include "game/world/locations/move_to_scene_interact.h"

#include "engine/base/fields/fields.h"
#include "engine/widgets/sprite.h"
#include "game/core/event_bus.h"
#include "game/events/object_menu_handlers.h"
#include "game/quests/cutscenes/cutscene_manager.h"
#include "game/quests/tutorial/tutorial_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace world {

ENGINE_REGISTER(MoveToSceneInteract);

void MoveToSceneInteract::Describe(engine::Fields<MoveToSceneInteract>& fields) {
  fields.Base<InteractiveObject>();
  fields.Required("nextLocation", &MoveToSceneInteract::nextLocation);
  fields.Optional("actionSprite", &MoveToSceneInteract::actionSprite);
  fields.Optional("isTimeShifting", &MoveToSceneInteract::isTimeShifting);
  fields.Optional("cutsceneKey", &MoveToSceneInteract::cutsceneKey);
}

void MoveToSceneInteract::OnCreate() {
  // This override hides the base version, so the base has to be called explicitly for its own
  // set-up to happen.
  InteractiveObject::OnCreate();
  SceneTransition::ALL.push_back(this);
}

void MoveToSceneInteract::OnDestroy() {
  InteractiveObject::OnDestroy();
  std::erase(SceneTransition::ALL, engine::Ref<IMoveToScene>(this));
}

void MoveToSceneInteract::OnPersonSelect(objects::Person person, bool value) {
  // The tutorial hint is for the player alone, so selection by another person neither shows nor
  // hides it.
  if (!AsPlayer(person)) return;
  if (value) {
    quests::TutorialManager::ShowObjetClickIntercat(&GetNode(), globalID);
  } else {
    quests::TutorialManager::HideObjetClickIntercat(&GetNode());
  }
}

void MoveToSceneInteract::OnInteractive(objects::Person person) {
  if (!AsPlayer(person)) return;
  // The location is captured by value, so the callback doesn't reach back into this exit when it
  // runs later.
  const auto leave = [location = nextLocation] { LocationManager::LoadScene(location); };
  // The cutscene is tested first, so an exit with both a cutscene key and isTimeShifting plays
  // only the cutscene.
  if (!cutsceneKey.empty()) {
    quests::CutsceneManager::StartCutscene(cutsceneKey, false, leave);
  } else if (isTimeShifting) {
    core::EventBus::RaiseEvent(&events::ITimeShiftHandler::OnShowTimeShift, true, leave);
  } else {
    leave();
  }
}

}  // namespace world
