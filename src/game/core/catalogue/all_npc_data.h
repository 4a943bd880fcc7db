#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/catalogue/npc_data.h"

namespace core {

/// One level of a relation, from `minRelationScore` up.
struct ProgressRelation {
  static void Describe(engine::Fields<ProgressRelation>& fields);

  std::string name;  ///< A key of the "NPC" strings.
  int minRelationScore = 0;
};

/// The catalogue of characters, and the levels that their relations rise through, in order.
class AllNPCData : public engine::Asset {
 public:
  static void Describe(engine::Fields<AllNPCData>& fields);
  /// At least one character and one level.
  void Validate(engine::Problems& problems) const override;

  const std::vector<engine::Ref<NPCData>>& NPC() const { return npc; }
  /// The marker that points at a character.
  engine::Ref<engine::Sprite> IconTargetUI() const { return iconTargetUI; }
  const std::vector<ProgressRelation>& ProgressRelations() const { return progressRelations; }

  /// The character whose template holds that global id.
  engine::Ref<NPCData> GetNPCByGlobalID(std::string_view globalID) const;
  /// Exactly that key name.
  engine::Ref<NPCData> GetNPCByKeyName(std::string_view name) const;
  /// Any one; the catalogue must not be empty.
  engine::Ref<NPCData> GetRandom() const;
  /// Any one with relations whom the player has met and who is friend enough to give orders; none
  /// when nobody is.
  engine::Ref<NPCData> GetRandomOpened() const;
  /// The key of the last level, in order, that `score` reaches; the first level's for less.
  std::string GetNameProgressRelation(int score) const;
  /// The top of the relation scale; never below 0.
  int GetMaxProgressRelation() const;

 private:
  std::vector<engine::Ref<NPCData>> npc;
  engine::Ref<engine::Sprite> iconTargetUI;
  std::vector<ProgressRelation> progressRelations;
};

}  // namespace core
