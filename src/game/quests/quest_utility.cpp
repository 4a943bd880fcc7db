#include "game/quests/quest_utility.h"

#include "engine/dialogue/dialogue.h"
#include "game/objects/interactive_object.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace quests {

namespace {

constexpr engine::QuestState kRunning =
    engine::QuestState::Active | engine::QuestState::ReturnToNPC;

}  // namespace

bool QuestUtility::IsTracking(std::string_view nameQuest) {
  return engine::GetQuestLog().Field(nameQuest, "Track").AsBool();
}

void QuestUtility::SetTracking(const std::string& nameQuest) {
  engine::QuestLog& log = engine::GetQuestLog();
  for (const std::string& name : log.Names(kRunning)) {
    if (!log.IsTrackingEnabled(name)) continue;
    log.SetField(name, "Trackable", false);
    log.SetField(name, "Track", false);
  }
  log.SetField(nameQuest, "Trackable", true);
  log.SetField(nameQuest, "Track", true);
  log.SetField(nameQuest, "Check", true);
}

void QuestUtility::SetTracking(const std::string& nameQuest, bool value) {
  engine::QuestLog& log = engine::GetQuestLog();
  log.SetField(nameQuest, "Trackable", value);
  log.SetField(nameQuest, "Track", value);
  log.SetField(nameQuest, "Check", true);
}

std::optional<core::LocationObject> GlobalInteractiveObject::GetLocationObject() const {
  const engine::Ref<world::LocationData> location =
      world::LocationManager::GetLocationByID(locationID);
  if (!location) return std::nullopt;
  return location->GetObjectLocationByGlobalID(globalID);
}

engine::Ref<objects::InteractiveObject> GlobalInteractiveObject::InteractiveObject() const {
  if (world::LevelManager::LevelID() != locationID) return nullptr;
  for (const engine::Ref<objects::InteractiveObject>& object : objects::InteractiveObject::All()) {
    if (object && object->GlobalID() == globalID) return object;
  }
  return nullptr;
}

}  // namespace quests
