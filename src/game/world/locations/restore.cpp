/*
 * Brings a loaded scene into line with its saved records. RemoveUnlisted clears away what the
 * records don't account for, then Objects and Character find the scene's own thing by global id,
 * or create it from a prefab, and pass it to Apply. Objects spreads its work over frames and
 * creates what is absent asynchronously, while Character creates and restores within the one call.
 */
#include "game/world/locations/restore.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/log.h"
#include "game/characters/npc.h"
#include "game/core/catalogue/all_npc_data.h"
#include "game/core/catalogue/all_object_data.h"
#include "game/core/items/item_manager.h"
#include "game/objects/interactive_game_object.h"
#include "game/online/content/bundles_manager.h"

namespace world {
namespace {

using characters::NPC;
using core::ItemManager;
using core::LocationObject;
using core::NPCObject;
using engine::LogError;
using engine::Ref;
using objects::InteractiveObject;

// Counts every record, including those that are skipped. 25 records are handled as 10, 10 and 5,
// over three frames.
constexpr std::size_t kRecordsPerFrame = 10;

// Gives null when the catalogue is absent or has no entry for the id, which leaves one case for
// the caller to test.
Ref<engine::Node> TemplateOf(const NPCObject& record) {
  const Ref<core::AllNPCData> catalogue = ItemManager::NPCData();
  const auto data = catalogue ? catalogue->GetNPCByGlobalID(record.GlobalID) : nullptr;
  return data ? data->Prefab() : nullptr;
}

}  // namespace

void Restore::RemoveUnlisted(const std::vector<LocationObject>& objects,
                             const std::vector<NPCObject>& characters) {
  std::unordered_map<std::string_view, int> kinds;
  // emplace keeps the first record of a repeated global id, the same one that Objects restores.
  // The keys are views into `objects`, which outlives the map.
  for (const LocationObject& record : objects) kinds.emplace(record.GlobalID, record.ObjectID);

  for (const auto& object : InteractiveObject::AllOf<objects::InteractiveGameObject>()) {
    const auto kind = kinds.find(object->GlobalID());
    // A record without a kind (-1) belongs to its scene object by the global id alone.
    const bool isListed =
        kind != kinds.end() && (kind->second < 0 || kind->second == object->Data()->ID());
    // An object of the wrong kind goes too, since otherwise Object would find it by its global id
    // and apply a record meant for another kind.
    if (!isListed) object->GetNode().Destroy();
  }
  for (const Ref<NPC>& npc : InteractiveObject::AllOf<NPC>()) {
    // Characters are matched by global id alone, with no check of kind.
    if (std::ranges::count(characters, npc->GlobalID(), &NPCObject::GlobalID) > 0) continue;
    npc->GetNode().Destroy();
  }
}

template <class Thing, class Record>
void Restore::Apply(Thing& thing, const Record& record) const {
  // One object that cannot make sense of its record must not keep the player on the loading screen.
  try {
    thing.Spawn(record);
    // Runs after Spawn, so that it works on the restored state. It is skipped if Spawn throws.
    if (isFirstEnter) thing.UpdateProperties();
  } catch (const std::exception& error) {
    LogError("{}: {}", thing.GetNode().Path(), error.what());
  }
}

// The records are taken by value because the routine is suspended between frames, when a caller's
// vector may be gone. The views in `handled` point into that copy. The Restore itself is not
// copied, so it has to outlive the routine.
engine::Routine Restore::Objects(std::vector<LocationObject> records) const {
  std::unordered_set<std::string_view> handled;
  for (std::size_t index = 0; index < records.size(); ++index) {
    // The test on index 0 keeps the first batch in the frame in which the routine starts.
    if (index > 0 && index % kRecordsPerFrame == 0) co_await engine::NextFrame();

    const LocationObject& record = records[index];
    if (record.GlobalID.empty()) {
      // An empty id can't be matched to a scene object, so nothing is created for it either.
      LogError("{} WTF GlobalID == -1", record.ObjectID);
    } else if (!handled.insert(record.GlobalID).second) {
      LogError("{} WTF GlobalID is repeat", record.ObjectID);
    } else {
      Object(record);
    }
  }
}

void Restore::Object(const LocationObject& record) const {
  if (const Ref<InteractiveObject> object = InteractiveObject::Find(record.GlobalID)) {
    Apply(*object, record);
  } else if (record.TypeObject != core::TypeObject::NPC && record.ObjectID >= 0) {
    // Only what can be built goes on: characters are created by Character, and a negative ObjectID
    // names no kind to look up.
    CreateObject(record);
  }
}

void Restore::CreateObject(const LocationObject& record) const {
  const Ref<core::ObjectData> kind = ItemManager::GetAllObjectData()->GetDataByID(record.ObjectID);
  if (!kind) {
    return LogError("ID BUILD {} NOT FOUND - GLOBAL ID {}", record.ObjectID, record.GlobalID);
  }
  const engine::AssetReference& prefab = record.TypeObject == core::TypeObject::Foundament
                                             ? kind->AssetReferencePrefabFoundation()
                                             : kind->AssetReferencePrefab();
  if (!prefab) return LogError("AssetReference is null on object {}", kind->Name());

  // The callback holds copies of this Restore and of the record, since the node may arrive after
  // both have gone. A created node without an InteractiveObject stays in the scene, but gets no
  // record applied.
  online::BundlesManager::InstantiateAsync(prefab, record.Position, engine::Euler(record.Rotation),
                                           parent, [*this, record](Ref<engine::Node> created) {
                                             const auto object = created->Get<InteractiveObject>();
                                             if (object) Apply(*object, record);
                                           });
}

void Restore::Character(const NPCObject& record) const {
  Ref<NPC> npc = InteractiveObject::Find(record.GlobalID).As<NPC>();
  if (!npc) {
    const Ref<engine::Node> prefab = TemplateOf(record);
    if (!prefab) return LogError("There is no character with the global id {}", record.GlobalID);
    npc = prefab->Instantiate(record.Position, engine::Euler(record.Rotation), parent)->Get<NPC>();
  }
  // Still empty if the prefab has no NPC on its node, and then there is nothing to apply the
  // record to.
  if (npc) Apply(*npc, record);
}

}  // namespace world
