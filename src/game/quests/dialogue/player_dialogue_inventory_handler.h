#pragma once

#include <string>

#include "engine/scene/component.h"

namespace core {
class Item;
}

namespace player {
class PlayerInventory;
class PlayerManager;
}  // namespace player

namespace quests {

/// The functions that conversations call on the game, registered with the dialogue by `Init`:
///
/// | script | |
/// |---|---|
/// | `IsContains(item)` | how many of the item the player has, with the base's storage |
/// | `ChangeItem(item, count)` | gives the item, or takes it away when `count` is negative |
/// | `Reward(id)` | grants the reward of the authored quest with that id |
/// | `Relation(npc, count)` | changes a character's relation by `count` |
/// | `CutsceneShow(key)` | queues a cutscene, which may start during the conversation |
///
/// An item is named by its key, or else by its name in the current language. Numbers are cut
/// towards zero.
class PlayerDialogueInventoryHandler : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerDialogueInventoryHandler>& fields);

  /// Keeps both and registers the functions; they stay registered until the game quits.
  void Init(engine::Ref<player::PlayerManager> playerManager,
            engine::Ref<player::PlayerInventory> inventory);

  double IsContains(const std::string& itemName);
  void OnItemChanged(const std::string& itemName, double result);
  void Reward(double id);
  void Relation(const std::string& npcName, double count) { ChangeRelation(npcName, count); }
  void CutsceneShow(const std::string& key);

  /// The item whose key is `name`, or else the one of that name in the current language.
  static engine::Ref<core::Item> FindItem(std::string_view name);
  /// Adds `count`, cut towards zero, to the relation of the character of that key, which never
  /// goes below 0, lets its quests follow, and tells the feed. False for an unknown character.
  static bool ChangeRelation(const std::string& npcName, double count);

 private:
  engine::Ref<player::PlayerManager> playerManager;
  engine::Ref<player::PlayerInventory> inventory;
};

}  // namespace quests
