/*
 * Finds characters by global id, by key name or at random, and turns a relation score into the
 * name of a level. The searches skip empty entries and give an empty reference when nothing fits.
 * Who counts as opened depends on the player's progress, which is read afresh from NPCWorld and
 * the relation at each call.
 */
#include "game/core/catalogue/all_npc_data.h"

#include <algorithm>

#include "engine/base/fields/fields.h"
#include "engine/base/values/random.h"
#include "engine/scene/node.h"
#include "engine/widgets/sprite.h"
#include "game/core/catalogue/npc_world.h"

namespace core {

ENGINE_REGISTER(AllNPCData);

void ProgressRelation::Describe(engine::Fields<ProgressRelation>& fields) {
  fields.Required("name", &ProgressRelation::name).KeyOf("NPC");
  fields.Optional("minRelationScore", &ProgressRelation::minRelationScore);
}

void AllNPCData::Describe(engine::Fields<AllNPCData>& fields) {
  fields.Optional("npc", &AllNPCData::npc);
  fields.Optional("iconTargetUI", &AllNPCData::iconTargetUI);
  fields.Optional("progressRelations", &AllNPCData::progressRelations);
}

void AllNPCData::Validate(engine::Problems& problems) const {
  if (npc.empty()) problems.emplace_back("the catalogue needs at least one character");
  if (progressRelations.empty()) problems.emplace_back("relations need at least one level");
}

engine::Ref<NPCData> AllNPCData::GetNPCByGlobalID(std::string_view globalID) const {
  const NPCWorld& world = NPCWorld::Get();
  for (const engine::Ref<NPCData>& data : npc) {
    // The id belongs to the template and not to the data, so a character without a prefab can't be
    // found this way.
    if (data && data->Prefab() && world.GlobalIDOf(*data->Prefab()) == globalID) return data;
  }
  return {};
}

engine::Ref<NPCData> AllNPCData::GetNPCByKeyName(std::string_view name) const {
  for (const engine::Ref<NPCData>& data : npc) {
    if (data && data->ConversantKeyName() == name) return data;
  }
  return {};
}

engine::Ref<NPCData> AllNPCData::GetRandom() const { return engine::RandomOf(npc); }

engine::Ref<NPCData> AllNPCData::GetRandomOpened() const {
  const NPCWorld& world = NPCWorld::Get();
  std::vector<engine::Ref<NPCData>> opened;
  for (const engine::Ref<NPCData>& data : npc) {
    if (!data || !data->CanInteractRelation() || !data->CanAddOrder()) continue;
    const engine::Ref<engine::Asset> start = data->StartLocation();
    // A character with no start location counts as not yet met.
    if (start && world.IsEntered(*start)) opened.push_back(data);
  }
  return opened.empty() ? nullptr : engine::RandomOf(opened);
}

std::string AllNPCData::GetNameProgressRelation(int score) const {
  if (progressRelations.empty()) return {};
  // Covers a score below every minimum, which the loop would leave without a name.
  std::string name = progressRelations.front().name;
  for (const ProgressRelation& level : progressRelations) {
    // The last match wins, not the highest minimum, so the levels must be listed by rising
    // minimum. With 0, 10 and 30, a score of 15 gives the second; listed as 0, 30, 10, a score of
    // 40 would give the level of 10.
    if (level.minRelationScore <= score) name = level.name;
  }
  return name;
}

int AllNPCData::GetMaxProgressRelation() const {
  int most = 0;
  for (const ProgressRelation& level : progressRelations) {
    // Takes the largest minimum wherever it stands, unlike the name lookup, which goes by order.
    most = std::max(most, level.minRelationScore);
  }
  return most;
}

}  // namespace core
