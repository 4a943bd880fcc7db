// Writes the records of a location's objects and characters from its scene into its `LocationData`,
// and checks what the game would otherwise get wrong without a word.

#include <regex>
#include <set>

#include "engine/base/fields.h"
#include "game/characters/npc.h"
#include "game/objects/interactive_game_object.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/scene_transition.h"
#include "game/world/zones/zone.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using characters::NPC;
using engine::Error;
using engine::Node;
using engine::Ref;
using engine::Search;
using objects::InteractiveObject;
using world::LocationData;

void CheckGlobalIDs(const Node& scene) {
  std::set<std::string> seen;
  for (const auto& object : scene.GetAllInChildren<InteractiveObject>(Search::All)) {
    const std::string& id = object->GlobalID();
    const std::string path = object->GetNode().Path();
    const std::string family(engine::EnumName(object->Key()));
    if (!std::regex_match(id, std::regex(family + "_[0-9]+"))) {
      throw Error("{} needs a globalID such as \"{}_1\", not \"{}\"", path, family, id);
    }
    if (!seen.insert(id).second) throw Error("{} repeats the globalID {}", path, id);
  }
}

/// A location without saved objects counts as never entered, and all its objects would come back.
void CheckLastingRecord(const Node& scene) {
  if (scene.GetInChildren<objects::InteractiveAnyObject>()) return;
  throw Error("a location needs an InteractiveAnyObject, whose record can never be removed");
}

void CheckExits(const Node& scene, const LocationData& location) {
  for (const auto& exit : scene.GetAllInChildren<world::IMoveToScene>(Search::All)) {
    if (location.GetPosition(*exit->NextLocation())) continue;
    throw Error("{} leads to {}, for which {} has no transition", exit->Transform()->Path(),
                exit->NextLocation()->Name(), location.Name());
  }
}

void CheckZones(const Node& scene) {
  std::set<std::string> seen;
  for (const auto& zone : scene.GetAllInChildren<world::Zone>(Search::All)) {
    if (seen.insert(zone->NameKey()).second) continue;
    throw Error("{} repeats the nameKey {}", zone->GetNode().Path(), zone->NameKey());
  }
}

core::LocationObject RecordOf(Ref<InteractiveObject> object) {
  core::LocationObject record = object->GetLocationObject();
  if (const auto holder = object.As<objects::InteractiveInventoryObject>()) {
    std::ranges::copy(holder->StartItems(), std::back_inserter(record.Inventory));
  }
  return record;
}

template <class Record>
engine::Value ToValue(const std::vector<Record>& records) {
  return engine::Value::Parse(engine::ToJson(records));
}

void BakeRecords(SceneJob& job, engine::Component& component) {
  const Node& scene = job.Root();
  const LocationData& location = *static_cast<world::LevelManager&>(component).GetLocationData();
  if (job.Name() != "scenes/" + location.SceneName()) {
    throw Error("{} belongs to the scene {}", location.Name(), location.SceneName());
  }
  CheckGlobalIDs(scene);
  CheckLastingRecord(scene);
  CheckExits(scene, location);
  CheckZones(scene);

  std::vector<core::LocationObject> objectsOnScene;
  std::vector<core::NPCObject> npcOnScene;
  for (const Ref<InteractiveObject>& object : scene.GetAllInChildren<InteractiveObject>()) {
    if (const Ref<NPC> npc = object.As<NPC>()) {
      npcOnScene.emplace_back(npc->GetNPCObject()).LocationID = location.LocationID();
    } else {
      objectsOnScene.push_back(RecordOf(object));
    }
  }

  engine::Value document = job.ReadAsset(location.Name());
  document.Set("objectsOnScene", ToValue(objectsOnScene));
  document.Set("npcOnScene", ToValue(npcOnScene));
  job.ReplaceAsset(location.Name(), document);
}

CONTENT_SCENE_BAKE("LevelManager", BakeRecords);

}  // namespace
}  // namespace content
