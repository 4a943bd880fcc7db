// Writes the records of a location's objects and characters from its scene into its `LocationData`.

#include "engine/base/fields/fields.h"
#include "game/characters/npc.h"
#include "game/objects/garden/garden_bed.h"
#include "game/objects/interactive_inventory_object.h"
#include "game/world/locations/level_manager.h"
#include "game/world/locations/location_data.h"
#include "tools/content/locations/location_rules.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using characters::NPC;
using engine::Error;
using engine::Node;
using engine::Ref;
using objects::InteractiveObject;
using world::LocationData;

// The starting items and fertilizer are appended to whatever the object's own record already
// holds. The two tests are independent, so an object that is both kinds gets both.
core::LocationObject RecordOf(Ref<InteractiveObject> object) {
  core::LocationObject record = object->GetLocationObject();
  if (const auto holder = object.As<objects::InteractiveInventoryObject>()) {
    std::ranges::copy(holder->StartItems(), std::back_inserter(record.Inventory));
  }
  if (const auto bed = object.As<objects::GardenBed>()) {
    std::ranges::copy(bed->StartFertilizer(), std::back_inserter(record.Fertilizer));
  }
  return record;
}

// Goes through JSON text, so the records' own serialization decides the names of the fields and
// nothing has to be listed again here.
template <class Record>
engine::Value ToValue(const std::vector<Record>& records) {
  return engine::Value::Parse(engine::ToJson(records));
}

void BakeRecords(SceneJob& job, engine::Component& component) {
  const Node& scene = job.Root();
  const LocationData& location = *static_cast<world::LevelManager&>(component).GetLocationData();
  // A location with the scene name "Farm" is accepted only from the job "scenes/Farm". Otherwise a
  // scene that points at the wrong location would replace the records of another.
  if (job.Name() != "scenes/" + location.SceneName()) {
    throw Error("{} belongs to the scene {}", location.Name(), location.SceneName());
  }
  // Comes before any record is gathered, so a scene that breaks a rule replaces nothing.
  CheckLocation(scene, location);

  std::vector<core::LocationObject> objectsOnScene;
  std::vector<core::NPCObject> npcOnScene;
  for (const Ref<InteractiveObject>& object : scene.GetAllInChildren<InteractiveObject>()) {
    // Characters are interactive objects too, so one walk finds both and the cast sorts them into
    // two lists.
    if (const Ref<NPC> npc = object.As<NPC>()) {
      // emplace_back returns the element in the list, so the location's id is set on the stored
      // record and not on a copy.
      npcOnScene.emplace_back(npc->GetNPCObject()).LocationID = location.LocationID();
    } else {
      objectsOnScene.push_back(RecordOf(object));
    }
  }

  // Everything in the location but the two lists is kept as it was compiled.
  engine::Value document = job.ReadAsset(location.Name());
  document.Set("objectsOnScene", ToValue(objectsOnScene));
  document.Set("npcOnScene", ToValue(npcOnScene));
  job.ReplaceAsset(location.Name(), document);
}

CONTENT_SCENE_BAKE("LevelManager", BakeRecords);

}  // namespace
}  // namespace content
