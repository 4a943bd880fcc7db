/*
 * Shows a one-time factory object's menu to the player, and keeps and restores the fact that it
 * has been used. Use and Spawn both fire OnUse, the first when the player uses it and the second
 * when a record says that it was used before, so whatever listens must cope with being called on
 * load as well.
 */
#include "game/objects/factory/interactive_factory_object.h"

#include "engine/base/fields/fields.h"
#include "game/core/catalogue/object_data.h"
#include "game/core/event_bus.h"
#include "game/core/save/location_object.h"
#include "game/events/object_menu_handlers.h"
#include "game/player/player_controller.h"
#include "game/player/player_data.h"
#include "game/quests/quests_manager.h"

namespace objects {

ENGINE_REGISTER(InteractiveFactoryObject);

void InteractiveFactoryObject::Describe(engine::Fields<InteractiveFactoryObject>& fields) {
  fields.Base<InteractiveObject>();
  fields.Required("data", &InteractiveFactoryObject::data);
  fields.Optional("onUse", &InteractiveFactoryObject::OnUse);
}

std::string InteractiveFactoryObject::BuildName() const { return data->NameKeyBuild(); }

engine::Ref<engine::Sprite> InteractiveFactoryObject::InteractiveSprite() const {
  return data->ActionIcon();
}

void InteractiveFactoryObject::OnInteractive(Person person) {
  const engine::Ref<player::PlayerController> player = AsPlayer(person);
  if (!player) return;
  const engine::Ref<player::PlayerData> profile = player->Data();
  core::EventBus::RaiseEvent(&events::IFactoryObjectUIHandler::ShowFactoryObject, player,
                             engine::Ref<InteractiveFactoryObject>(this),
                             profile->PositionCameraFoundation(), profile->PositionCameraPlayer());
}

void InteractiveFactoryObject::Use() {
  // Set before the signal, so that listeners already see it used, and before UpdateProperties, so
  // that the record does too.
  isUse = true;
  OnUse();
  UpdateProperties();
  quests::QuestsManager::UpdateQuests();
}

void InteractiveFactoryObject::Spawn(const core::LocationObject& record) {
  levelIndex = record.Level;
  isUse = record.IsFinished;
  // Listeners run here before the base class has taken in the record, so they should not count on
  // its restored state.
  if (isUse) OnUse();
  InteractiveObject::Spawn(record);
}

core::LocationObject InteractiveFactoryObject::GetLocationObject() const {
  core::LocationObject record = InteractiveObject::GetLocationObject();
  record.TypeObject = core::TypeObject::Puzzle;
  // Level and IsFinished are the fields that Spawn reads back, so the two methods have to change
  // together.
  record.Level = levelIndex;
  record.IsFinished = isUse;
  return record;
}

}  // namespace objects
