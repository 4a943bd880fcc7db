#pragma once

#include "game/core/catalogue/all_npc_data.h"
#include "game/core/items/item_manager.h"
#include "game/core/time/time_tick.h"
#include "game/core/utility.h"
#include "tests/game/quests/quest_level_test.h"

namespace tests {

/// The quest level, with a catalogue of two people of its own: Ann, whose quest "Ann. Help" pays
/// wood and asks for a relation of 10, and Bob, who keeps no relation. Ann's template stands for
/// her in scenes as "ann", with the global id NPC_1; Bob's as "bob", NPC_2. A second location
/// "yonder", 71, lies before the place in the atlas.
class CharacterTest : public QuestLevelTest {
 protected:
  static constexpr int kYonder = 71;

  CharacterTest();

  static engine::Ref<core::AllNPCData> People() { return core::ItemManager::NPCData(); }
  static engine::Ref<core::NPCData> Ann() { return People()->GetNPCByKeyName("Ann"); }
  static engine::Ref<core::NPCData> Bob() { return People()->GetNPCByKeyName("Bob"); }

  /// A character's record, `secondsAgo` after its last gift and talk, or never for a negative one.
  static core::NPCObject Record(std::string globalID, std::string name, int locationID,
                                double secondsAgo = -1);
  static std::string Ago(double seconds) {
    return core::Utility::ConvertToString(core::TimeTick::Now().AddSeconds(-seconds));
  }
  /// "Ann" or "Bob" as a node of the scene, at x.
  static std::string Standing(std::string_view name, int x = 0);
};

}  // namespace tests
