#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/catalogue/npc_data.h"

namespace core {

/// One level of a relation, from `minRelationScore` up.
struct ProgressRelation {
  static void Describe(engine::Fields<ProgressRelation>& fields);

  std::string name;
  int minRelationScore = 0;
};

/// The catalogue of characters, and the levels that their relations rise through.
///
/// Not built yet: there are none.
class AllNPCData : public engine::Asset {
 public:
  std::vector<engine::Ref<NPCData>> NPC() const { return {}; }
  /// The marker that points at a character.
  engine::Ref<engine::Sprite> IconTargetUI() const { return {}; }

  engine::Ref<NPCData> GetNPCByGlobalID(std::string_view /*globalID*/) const { return {}; }
  engine::Ref<NPCData> GetNPCByKeyName(std::string_view /*name*/) const { return {}; }
  /// Any one with relations whom the player has met and who is friend enough to give orders.
  engine::Ref<NPCData> GetRandomOpened() const { return {}; }
  std::string GetNameProgressRelation(int /*score*/) const { return {}; }
  /// The top of the relation scale; never below 0.
  int GetMaxProgressRelation() const { return 0; }
};

}  // namespace core
