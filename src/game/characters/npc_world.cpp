// Lets the catalogue of characters see the locations, the characters' templates and the quests.

#include "game/core/catalogue/npc_world.h"

#include "engine/scene/node.h"
#include "game/characters/npc.h"
#include "game/quests/quest_utility.h"
#include "game/quests/quests_manager.h"
#include "game/world/locations/location_data.h"
#include "game/world/locations/location_manager.h"

namespace characters {
namespace {

class CharactersInWorld : public core::NPCWorld {
 public:
  // Searches the locations in their order and returns a copy of the first character record with
  // this name, so changes to the result do not reach the location. The name is the key name, as
  // NPC::GetNPCObject writes it.
  std::optional<core::NPCObject> FindRecord(std::string_view name) const override {
    if (!world::LocationManager::Instance()) return std::nullopt;
    for (const engine::Ref<world::LocationData>& location : world::LocationManager::AllLocation()) {
      if (!location) continue;
      for (core::NPCObject& record : location->GetNPCObjects()) {
        if (record.TypeObject == core::TypeObject::NPC && record.Name == name) return record;
      }
    }
    return std::nullopt;
  }

  // An asset that is not a location counts as not entered.
  bool IsEntered(const engine::Asset& location) const override {
    const auto* data = dynamic_cast<const world::LocationData*>(&location);
    return data && !data->IsFirstEnter();
  }

  // Read from the component on the template itself; a node without an NPC gives an empty string.
  std::string GlobalIDOf(const engine::Node& prefab) const override {
    const engine::Ref<NPC> npc = prefab.Get<NPC>();
    return npc ? npc->GlobalID() : "";
  }

  void StopTracking(const std::string& questName) override {
    quests::QuestUtility::SetTracking(questName, false);
  }

  void UpdateQuests() override { quests::QuestsManager::UpdateQuests(); }
};

// Initialising this constant is what installs the object, before any code calls for it by name;
// the value itself is not read here.
const bool kIsSet = core::NPCWorld::Set(std::make_unique<CharactersInWorld>());

}  // namespace
}  // namespace characters
