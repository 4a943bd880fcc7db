/*
 * Tries out the plain inventory and its kinds: slots by equipment type, an unlimited heap, slots
 * with a set cap and a stock with one slot per item. Tests add and remove stacks of the fixture's
 * items and check the returned number against what the slots then hold. `CountsOf` reads slot by
 * slot, so it shows gaps and places, while `ContentsOf` compares items with their counts.
 */
#include "engine/base/fields/fields.h"
#include "game/core/inventory/inventory_kinds.h"
#include "tests/game/core/catalogue_fixture.h"

namespace core {
namespace {

class InventoryTest : public tests::CatalogueFixture {
 protected:
  /// The count in every slot, free or not.
  using Counts = std::vector<int>;
  static Counts CountsOf(const Inventory& inventory) {
    Counts counts;
    for (const auto& slot : inventory.Slots()) counts.push_back(slot->Count());
    return counts;
  }
};

TEST_F(InventoryTest, AStackKeepsItsStoredFormAndSharesItsContentsWithClones) {
  const FastItem bag(7, ItemType::Trash, 1);
  // Pushes into the clone's list, yet the item turns up in the JSON of `bag`, because both share
  // one list.
  bag.Clone().AdditiveItems().push_back({4, ItemType::Resources, 3});
  EXPECT_EQ(
      engine::ToJson(bag),
      R"({"id":7,"type":256,"count":1,"lifetime":"","additiveItems":[{"id":4,"type":2,"count":3}]})");
  // Equality looks at the id alone: type and count differ here.
  EXPECT_EQ(bag, FastItem(7, ItemType::None, 99));
  // A stack without a lifetime reads as lasting until the year 9999.
  EXPECT_EQ(bag.Lifetime().Year(), 9999);
}

TEST_F(InventoryTest, AddingTopsUpFirstAndLeavesOutWhatDoesNotFit) {
  Inventory bag(3);
  bag.Slots()[2]->Add(Stack(kWood, 7));
  // Wood stacks to 10. Of the 5, slot 2 takes 3 to become full, and the other 2 go to the first
  // free slot.
  EXPECT_EQ(bag.AddItem(Stack(kWood, 5), true).countAdded, 5);
  EXPECT_EQ(CountsOf(bag), (Counts{2, 0, 10}));
  // With `false` no stack is topped up: slot 0 stays at 2, the free slot takes 10, and 15 are left
  // out.
  EXPECT_EQ(bag.AddItem(Stack(kWood, 25), false).countAdded, 10);
  EXPECT_EQ(CountsOf(bag), (Counts{2, 10, 10}));
}

TEST_F(InventoryTest, RemovingWalksTheSlotsAndAnnouncesEachChange) {
  Inventory bag(2);
  // Added with `false` so that the wood lies in two stacks, 5 and 10.
  bag.AddItem(Stack(kWood, 5), false);
  bag.AddItem(Stack(kWood, 10), false);
  std::string heard;
  bag.OnRemoveItem.Add(&bag,
                       [&](Slot& slot) { heard += fmt::format("emptied {} ", slot.IndexSlot()); });
  bag.OnUpdateItem.Add(&bag, [&](Slot& slot) { heard += fmt::format("left {}", slot.Count()); });

  // Slot 0 gives its 5 and is emptied, then slot 1 gives 7 and keeps 3. An emptied slot raises
  // `OnRemoveItem`, a reduced one `OnUpdateItem`.
  EXPECT_EQ(bag.RemoveItemCount(kWood, 12).countRemoved, 12);
  EXPECT_EQ(heard, "emptied 0 left 3");
  EXPECT_EQ(bag.RemoveItemCount(kWood, 20).countRemoved, 3);
  EXPECT_TRUE(bag.IsEmpty());
}

TEST_F(InventoryTest, AnUnknownItemIsNotTakenAndHarmsNoOther) {
  Inventory bag(2);
  bag.AddItems({FastItem(999, ItemType::Food, 3), FastItem::None(), Stack(kWood, 3)});
  EXPECT_EQ(ContentsOf(bag.GetFastItems()), (Contents{{kWood, 3}}));
}

TEST_F(InventoryTest, EquipmentTakesOnlyTheTypeOfEachSlot) {
  EquipInventory worn({ItemType::Head, ItemType::Body});
  worn.AddItems({Stack(kCoat, 1), Stack(kWood, 1)});
  EXPECT_EQ(CountsOf(worn), (Counts{0, 1}));
  // This clone keeps the coat in the second slot, where a plain inventory's clone would close the
  // gap.
  EXPECT_EQ(CountsOf(*worn.Clone()), (Counts{0, 1}));
}

TEST_F(InventoryTest, AnUnlimitedOneGrowsWithoutReportingTheOverflow) {
  InfinityInventory heap(1);
  EXPECT_EQ(heap.AddItem(Stack(kWood, 500), true).countAdded, 500);
  // The stone needs a slot that the heap first has to grow. The result says 0 although all 4 are
  // held.
  EXPECT_EQ(heap.AddItem(Stack(kStone, 4), true).countAdded, 0);
  EXPECT_EQ(ContentsOf(heap.GetFastItems()), (Contents{{kWood, 500}, {kStone, 4}}));
}

TEST_F(InventoryTest, CappedSlotsKeepTheirPlacesAndWhatExceedsALoweredCap) {
  SelectedCountSlotInventory fuel(3, 20);
  fuel.AddItem(Stack(kWood, 55), true);
  fuel.Slots()[1]->Remove();
  // The 55 were split into 20, 20 and 15. The emptied middle slot is listed as an empty item, so
  // positions stay the same.
  EXPECT_EQ(ContentsOf(fuel.GetFastItems()), (Contents{{kWood, 20}, {kNoItem, 0}, {kWood, 15}}));

  fuel.SetMaxCountInSlot(5);
  // Slots above the new cap keep their 20 and 15 but take nothing more. The free slot takes 5, and
  // 4 are left out.
  EXPECT_EQ(fuel.AddItem(Stack(kWood, 9), true).countAdded, 5);
  EXPECT_EQ(CountsOf(fuel), (Counts{20, 5, 15}));
}

TEST_F(InventoryTest, AStockKeepsASlotForEachItemAndNeverOverflows) {
  constexpr int kMost = std::numeric_limits<int>::max();
  StockInentory money(ItemType::Money, kMost);
  // Adding 10 to the gold would exceed an `int`, so the slot stops at the maximum, and so does the
  // total with the tickets. Wood is not money and is refused.
  money.AddItems({Stack(kGold, kMost - 1), Stack(kGold, 10), Stack(kTicket, 2), Stack(kWood, 1)});
  EXPECT_EQ(CountsOf(*money.Clone()), (Counts{kMost, 0, 2}));
  EXPECT_EQ(money.GetAllCount(), kMost);

  money.RemoveItemCount(kTicket, 2);
  // An item used up keeps its slot, so `GetSlot` finds it while `Contains` says no.
  EXPECT_TRUE(money.GetSlot(ItemOf(kTicket)));
  EXPECT_FALSE(money.Contains(ItemOf(kTicket)));
  money.Clear();
  EXPECT_EQ(ContentsOf(money.GetFastItems()), (Contents{{kGold, 0}, {kCrystal, 0}, {kTicket, 0}}));
}

TEST_F(InventoryTest, ACloneClosesGapsWithoutMergingStacks) {
  Inventory bag(3);
  bag.Slots()[0]->Add(Stack(kWood, 2));
  bag.Slots()[2]->Add(Stack(kWood, 3));
  EXPECT_EQ(CountsOf(*bag.Clone()), (Counts{2, 3, 0}));
}

TEST_F(InventoryTest, AStackExpiresInItsLastSecond) {
  const engine::DateTime bought = *engine::DateTime::From(2024, 5, 17);
  engine::SetDeviceClock(bought);
  Inventory bag(2);
  bag.AddItems({Stack(kBoard, 1), Stack(kWood, 1)});

  // The board lasts one day. With two seconds left it stays, with one left it is removed, and the
  // wood is not touched.
  const engine::DateTime expiry = bought + engine::TimeSpan::FromDays(1);
  engine::SetDeviceClock(expiry.AddSeconds(-2));
  EXPECT_TRUE(bag.UpdateInventory().empty());
  engine::SetDeviceClock(expiry.AddSeconds(-1));
  EXPECT_THAT(bag.UpdateInventory(), testing::ElementsAre(ItemOf(kBoard)));
  EXPECT_EQ(CountsOf(bag), (Counts{0, 1}));
}

}  // namespace
}  // namespace core
