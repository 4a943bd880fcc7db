/*
 * Holds a built location scene to rules about ids, saved objects, exits, zones, trees and first
 * crops. CheckLocation runs the checks one after another, and each throws at the first mistake
 * that it meets, so later checks do not run and one mistake is reported at a time. They only read
 * the scene and share no state. Where a rule is about pollution, it asks whether a player can get
 * started while everything is still fully polluted.
 */
#include "tools/content/locations/location_rules.h"

#include <regex>
#include <set>

#include "engine/base/error.h"
#include "engine/base/fields/fields.h"
#include "engine/physics/colliders.h"
#include "game/core/catalogue/object_data.h"
#include "game/objects/garden/grow_garden_object.h"
#include "game/objects/resources/interactive_tree.h"
#include "game/world/ground/terrain_system/terrain.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/scene_transition.h"
#include "game/world/zones/zone.h"
#include "game/world/zones/zone_data.h"

namespace content {
namespace {

using engine::Error;
using engine::Node;
using engine::Ref;
using engine::Search;
using objects::InteractiveGameObject;
using objects::InteractiveObject;
using world::LocationData;
using world::Zone;

/// The zone that a new player has to turn green by hand.
constexpr std::string_view kFirstZone = "Yard";
// The share of the first zone's greatest pollution that its rubbish has to account for, for ground
// and air alike. Water is left out, as that zone must have none.
constexpr float kLeastShareOfRubbish = 0.85f;

// An id is the enum name of the object's key, an underscore and digits, with nothing before or
// after. For a key named "TRASH", "TRASH_12" passes, while "TRASH_" and "TRASH_1b" do not.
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

// Adds up what the pieces of rubbish inside the zone's box would take off its pollution, as shares
// of the zone's maximum. Rubbish outside the box counts for nothing.
void CheckFirstZone(const Node& scene, const Zone& zone) {
  if (zone.UseWater()) throw Error("the zone {} must have no water", kFirstZone);

  const auto box = zone.GetComponent<engine::BoxCollider>();
  if (!box) return;  // The zone itself reports that.
  const auto land = engine::Bounds::Around(box->WorldCenter(), box->Size());
  float ground = 0, air = 0;
  for (const auto& object : scene.GetAllInChildren<InteractiveGameObject>()) {
    if (object->Key() != objects::ObjectKey::TRASH || !object->Data()) continue;
    if (!land.Contains(object->GetNode().Position())) continue;
    // Rubbish that lowers pollution has a negative figure, so subtracting it raises the share.
    // With a maximum of 200, a piece of -20 adds 0.1.
    ground -= object->Data()->PollutionGround() / zone.Data()->MaxGroundPollution();
    air -= object->Data()->PollutionAir() / zone.Data()->MaxAirPollution();
  }
  // The worse of the two decides. With 0.95 of the ground and 0.80 of the air the zone fails,
  // because 0.80 is below 0.85.
  if (std::min(ground, air) >= kLeastShareOfRubbish) return;
  throw Error("the rubbish in {} takes {:.0f}% off its ground and {:.0f}% off its air, not {:.0f}%",
              kFirstZone, 100 * ground, 100 * air, 100 * kLeastShareOfRubbish);
}

void CheckZones(const Node& scene) {
  std::set<std::string> keys;
  std::set<const world::terrain_system::Terrain*> terrains;
  for (const Ref<Zone>& zone : scene.GetAllInChildren<Zone>(Search::All)) {
    const std::string path = zone->GetNode().Path();
    if (!keys.insert(zone->NameKey()).second) {
      throw Error("{} repeats the nameKey {}", path, zone->NameKey());
    }
    // The order matters: the terrain is known to be there before its pointer is taken, and the
    // insert both records it and tells whether an earlier zone already has it.
    if (!zone->DirtCollider() || !zone->GetTerrain() ||
        !terrains.insert(zone->GetTerrain().Get()).second) {
      throw Error("{} needs a dirtCollider, and a terrain of its own", path);
    }
    // A location that has no zone of this name simply skips the check.
    if (zone->NameKey() == kFirstZone) CheckFirstZone(scene, *zone);
  }
}

// Zones begin fully polluted, so the first wood and the first harvest have to stand that.

void CheckTrees(const Node& scene) {
  auto trees = scene.GetAllInChildren<objects::InteractiveTree>();
  // Only trees whose current stage has canDurability matter here, so the others are dropped before
  // the question is asked.
  std::erase_if(trees, [](const auto& tree) { return !tree->CurrentStage().canDurability; });
  const auto withers = [](const auto& tree) { return bool(tree->CurrentStage().deadData); };
  // One tree without a deadData is enough to pass. The test for an empty list has to stay, since
  // all_of is true for no trees at all and a location without any would fail.
  if (trees.empty() || !std::ranges::all_of(trees, withers)) return;
  throw Error("some of the trees have to stand full pollution, without a deadData");
}

void CheckFirstCrops(const Node& scene) {
  for (const auto& object : scene.GetAllInChildren<InteractiveGameObject>()) {
    const Ref<core::ObjectData> bed = object->Data();
    // Beds without recipes are passed over. For the rest only the first recipe is looked at, so
    // later crops may ask for cleaner surroundings.
    if (!bed || !bed->IsGarden() || bed->Recips().empty()) continue;
    const auto plant = objects::GrowGardenObject::Of(*bed->Recips().front());
    const Ref<core::ObjectData> crop = plant ? plant->Data() : nullptr;
    // A minimum of zero or less asks for nothing, and all three have to be so. A recipe that leads
    // to no plant, or to a plant without data, leaves `crop` null and ends in the same error.
    if (crop && crop->MinPollutionGroundForGrow() <= 0 && crop->MinPollutionWaterForGrow() <= 0 &&
        crop->MinPollutionAirForGrow() <= 0) {
      continue;
    }
    throw Error("the first crop of {} has to grow in full pollution", bed->Name());
  }
}

}  // namespace

void CheckLocation(const Node& scene, const LocationData& location) {
  CheckGlobalIDs(scene);
  CheckLastingRecord(scene);
  CheckExits(scene, location);
  CheckZones(scene);
  CheckTrees(scene);
  CheckFirstCrops(scene);
}

}  // namespace content
