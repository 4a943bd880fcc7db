#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"
#include "game/core/items/fast_item.h"

namespace quests {

class Quest;

/// The keys of the table "Quests" that the drone, the mailbox and characters give the quests that
/// they make; the menus spell theirs where they call.
struct GeneratedQuestKeys {
  static constexpr std::string_view kClearTrash = "ClearTrash";
  static constexpr std::string_view kClearTrashDesk = "ClearTrashDesk";
  static constexpr std::string_view kAddFuel = "AddFuel";
  static constexpr std::string_view kAddFuelToClear = "AddFuelToClear";
  static constexpr std::string_view kBuildTo = "BuildTo";  ///< Has a place for the building.
  static constexpr std::string_view kRemoveItemNature = "RemoveItemNature";
  /// Has places for the building, then the item.
  static constexpr std::string_view kRemoveItemNatureDesc = "RemoveItemNatureDesc";
  static constexpr std::string_view kCheckMail = "CheckMail";
  static constexpr std::string_view kCheckMailDesc = "CheckMailDesc";
  static constexpr std::string_view kRelation = "Relation";
  static constexpr std::string_view kRelationDesc = "RelationDesc";
};

/// Which running quest a new generated quest takes the place of: the first of `active`, in order,
/// of the kind that the call makes and that asks for the same. Stacks are the same when their
/// items are, whatever the counts; kinds by their ids; global ids and names by their text. None
/// when no quest is the same.
class SameQuest {
 public:
  using Quests = std::vector<engine::Ref<Quest>>;

  /// As many stacks, among them the first of `fastItems`.
  static engine::Ref<Quest> FindItems(const Quests& active,
                                      const std::vector<core::FastItem>& fastItems);
  /// As many stacks, each of them among `items`.
  static engine::Ref<Quest> Craft(const Quests& active, const std::vector<core::FastItem>& items);
  /// As many kinds, each of them among `kindIDs`.
  static engine::Ref<Quest> Build(const Quests& active, const std::vector<int>& kindIDs);
  /// As many objects, each of them among `globalIds`.
  static engine::Ref<Quest> Destruction(const Quests& active,
                                        const std::vector<std::string>& globalIds);
  /// That one object alone.
  static engine::Ref<Quest> Foundation(const Quests& active, std::string_view globalID);
  static engine::Ref<Quest> Upgrade(const Quests& active, std::string_view globalID);
  /// Each list that is not empty is matched as `Build` and `Destruction` match theirs; with both
  /// empty, any interaction quest is the same.
  static engine::Ref<Quest> Interact(const Quests& active, const std::vector<int>& kindIDs,
                                     const std::vector<std::string>& globalIds);
  /// With the same character, by key name.
  static engine::Ref<Quest> Relation(const Quests& active, std::string_view npcKeyName);
  /// Toward that one kind alone.
  static engine::Ref<Quest> UpgradeToBuild(const Quests& active, int kindID);
  /// The same item, out of the same object.
  static engine::Ref<Quest> RemoveItem(const Quests& active, const core::FastItem& item,
                                       std::string_view globalID);
};

}  // namespace quests
