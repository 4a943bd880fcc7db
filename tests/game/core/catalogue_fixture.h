/*
 * Registers a small item catalogue as JSON assets and starts an `ItemManager` on it, so that tests
 * can fetch items by id and compare stacks as plain pairs. Records refer to one another by asset
 * name: the manager to the catalogue, the catalogue to the folder "items", and the items to their
 * icon. `ItemOf` and `Stack` go through the manager, which the constructor instantiates last,
 * after the records it needs.
 */
#pragma once

#include "engine/assets/assets.h"
#include "game/core/items/item_manager.h"
#include "tests/support/world_test.h"

namespace tests {

/// A world with an `ItemManager` and a catalogue of a few items, named "items/wood" and so on.
class CatalogueFixture : public WorldTest {
 protected:
  // Values count up from 1, so `kCrystal` is 2 and `kBoard` is 8. They are written into the
  // records as "id", which is what `ItemOf` searches by.
  enum ItemId { kGold = 1, kCrystal, kTicket, kWood, kStone, kHat, kCoat, kBoard };

  CatalogueFixture() {
    Add("icon", R"("$type": "Sprite", "svg": "<svg/>", "size": [1, 1])");
    AddItem("gold", kGold, R"("itemType": "Money")");
    AddItem("crystal", kCrystal, R"("itemType": "Money", "moneyType": "Hard")");
    AddItem("ticket", kTicket, R"("itemType": "Money", "moneyType": "Ticket")");
    AddItem("wood", kWood, R"("itemType": "Resources", "convertTrash": "items/stone")");
    AddItem("stone", kStone, R"("itemType": "Resources")");
    AddItem("hat", kHat, R"("itemType": "Head")");
    AddItem("coat", kCoat, R"("itemType": "Body")");
    AddItem("board", kBoard,
            R"("itemType": "Hoverboard", "lifetimePerDay": 1, "maxCountOnSlot": 1)");
    Add("catalogue", R"("$type": "ItemsData", "folder": "items")");
    Add("pile", R"("components": [{"$type": "InteractivePlayerDirt"}])");
    Add("pile_kind",
        R"("$type": "ObjectData", "id": 1, "nameBuild": "", "assetReferencePrefab": "pile")");
    Add("manager", R"("components": [{"$type": "ItemManager", "items": "catalogue"}])");
    engine::LoadAsset<engine::Node>("manager")->Instantiate();
  }

  /// `members` is the inside of the asset's JSON record.
  static void Add(std::string_view name, std::string_view members) {
    // The doubled braces print as single ones, so the members `"id": 1` become `{"id": 1}`.
    engine::GetSystem<engine::Assets>().AddJson(name, fmt::format("{{{}}}", members));
  }

  static void AddItem(std::string_view name, int id, std::string_view members,
                      std::string_view folder = "items") {
    // `members` follows a comma, so it must not be empty.
    Add(fmt::format("{}/{}", folder, name),
        fmt::format(R"("$type": "Item", "id": {}, "nameItem": "{}", "icon": "icon", {})", id, name,
                    members));
  }

  static engine::Ref<core::Item> ItemOf(int id) {
    return core::ItemManager::Items()->GetItemByID(id);
  }
  static core::FastItem Stack(int id, int count) { return ItemOf(id)->GetFastItem(count); }

  /// The id and count of each stack.
  using Contents = std::vector<std::pair<int, int>>;
  // Order is kept and stacks are not merged: two stacks of one id stay two pairs.
  static Contents ContentsOf(const std::vector<core::FastItem>& stacks) {
    Contents contents;
    for (const core::FastItem& stack : stacks) contents.emplace_back(stack.ID(), stack.Count());
    return contents;
  }
};

}  // namespace tests
