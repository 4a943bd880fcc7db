/*
 * Tests what the player carries, from sorting items into the right inventory to the save and back.
 * Tests change either the live inventories through Carried() or the stored ones through Saved(),
 * and Reload() stands between the two to show what survives. Time is moved with PassSeconds, so
 * tickets can be earned without waiting.
 */
#include "game/player/player_data.h"
#include "game/world/locations/location_data.h"
#include "tests/game/player/player_test.h"

namespace player {
namespace {

using core::FastItem;
using tests::PlayerTest;

constexpr double kHour = 3600;

class PlayerInventoryTest : public PlayerTest {
 protected:
  static core::Slot& BagSlot(int index) { return *Carried().MainInvenory()->Slots().at(index); }

  static void FillBag() {
    // A stack of stone in each slot leaves no room for other kinds.
    for (const auto& slot : Carried().MainInvenory()->Slots()) slot->Add(Stack("stone", 50));
  }
};

TEST_F(PlayerInventoryTest, EachKindGoesWhereItBelongsAndComesBackFromTheSave) {
  for (const FastItem& stack :
       {Stack("gold", 70), Stack("key", 3), Stack("axe"), Stack("bread", 65)}) {
    EXPECT_EQ(Carried().AddItem(stack).countAdded, stack.Count());
  }
  // Put straight into slot 6, with free slots before it, to show that the save keeps positions and
  // does not close gaps.
  BagSlot(6).Add(Stack("wood", 4));
  Reload();

  EXPECT_EQ(Carried().GetCountMoney(), 70);
  EXPECT_EQ(Carried().InfinityInvenory()->GetAllCount(), 3);
  // One axe and two stacks of 30 bread; the remaining 5 of the 65 go to the bag.
  EXPECT_EQ(Carried().EquipmentInvenory()->GetAllCount(), 1 + 30 + 30);
  EXPECT_EQ(BagSlot(0).Count(), 5);
  EXPECT_EQ(BagSlot(6).Count(), 4);

  // The 60 equipped loaves go first and the bag gives 2, leaving 3. Asking for 9 after that yields
  // just those 3.
  EXPECT_EQ(Carried().RemoveItemCount(Stack("bread").ID(), 62, false).countRemoved, 62);
  EXPECT_EQ(BagSlot(0).Count(), 3);
  EXPECT_EQ(Carried().RemoveItemCount(Stack("bread").ID(), 9, false).countRemoved, 3);
}

TEST_F(PlayerInventoryTest, TrialsAgreeWithWhatIsThenTaken) {
  FillBag();
  // The wood takes the place of the stone in these two slots.
  BagSlot(0).Add(Stack("wood", 20));
  BagSlot(1).Add(Stack("wood", 24));
  EXPECT_FALSE(Carried().CanAddItem(Stack("ore"))) << "two part stacks leave no slot free";

  core::Inventory loot(4);
  // With stacks of 50, the part stacks have room for 30 + 26 = 56 wood, an exact fit. The key goes
  // elsewhere and needs no bag slot.
  loot.AddItems({Stack("wood", 56), Stack("key")});
  EXPECT_TRUE(Carried().CanAddItems(loot));
  loot.AddItems({Stack("wood", 4)});
  EXPECT_FALSE(Carried().CanAddItems(loot));
  EXPECT_TRUE(Carried().CanAnyAddItems(loot));

  Carried().AddItems(loot);
  EXPECT_EQ(CountOf("wood"), 100);
  // Of the 60 wood, 56 fit, so 4 stay behind in the loot.
  EXPECT_EQ(loot.GetAllCount(), 4);
  EXPECT_FALSE(Carried().CanAnyAddItems(loot));
}

TEST_F(PlayerInventoryTest, LoadingKeepsEveryQuestSlotAndSurvivesUnknownItems) {
  for (int slot = 0; slot < 26; ++slot) Saved().InfinityInventory().Add(Stack("key"));
  const FastItem unknown(12345, core::ItemType::Body, 2);
  Saved().EquipmentInvenory().Add(unknown);
  Saved().MainInventory().Add(unknown);
  Saved().MainInventory().Add(Stack("wood", 7));
  Reload();

  EXPECT_EQ(CountOf("key"), 26);
  // The unknown item is dropped but its slot stays free, so the wood keeps its place in slot 1.
  EXPECT_TRUE(BagSlot(0).IsFree());
  EXPECT_EQ(BagSlot(1).Count(), 7);
  EXPECT_EQ(Carried().GetSkinKey(), Carried().Data()->DefoultSkinKey());
}

TEST_F(PlayerInventoryTest, MoneySavedInAnotherOrderIsNeitherLostNorDoubled) {
  // Gold lies at index 2 and index 1 is left empty, so loading has to go by item and not by
  // position.
  Saved().MoneyInventory().Set(0, Stack("ticket", 2));
  Saved().MoneyInventory().Set(2, Stack("gold", 40));
  Reload();
  Carried().AddMoney(1);
  Reload();

  EXPECT_EQ(Carried().GetCountMoney(), 41);
  EXPECT_EQ(Carried().GetCountTicket(), 2);
}

TEST_F(PlayerInventoryTest, TheContainersAtHomeMakeUpWhatIsNotCarried) {
  const int wood = Stack("wood").ID();
  core::LocationObject chest;
  chest.GlobalID = "BUILD_PLAYER_900";
  chest.TypeObject = core::TypeObject::Container;
  chest.Inventory = {Stack("wood", 5)};
  const auto home = engine::LoadAsset<world::LocationData>("locations/willow_hollow/location");
  // The chest is written to the save under the home's id, so it counts without the home being
  // entered.
  session::SaveManager::GetData().Locations().AddObject(chest, home->LocationID());
  Carried().AddItem(Stack("wood", 4));
  EXPECT_TRUE(Carried().IsContaince(Stack("wood", 9)));
  EXPECT_FALSE(Carried().IsContaince(Stack("wood", 10)));

  // The 4 in the bag go first, then 2 of the 5 in the chest, which leaves 3 at home.
  EXPECT_EQ(Carried().RemoveItemCount(wood, 6, true).countRemoved, 6);
  EXPECT_EQ(CountOf("wood"), 0) << "the bag pays first";
  EXPECT_EQ(Carried().RemoveItemCount(wood, 1, false).countRemoved, 0);
  EXPECT_EQ(Carried().GetCount(wood, true), 3);
}

TEST_F(PlayerInventoryTest, AClearedBagStaysEmpty) {
  FillBag();
  Carried().ClearMainInvemntory();
  Reload();
  EXPECT_TRUE(Carried().MainInvenory()->IsEmpty());
}

TEST_F(PlayerInventoryTest, SlotsGetDearerUpToTheLargestBag) {
  EXPECT_FALSE(Carried().OnBuySlotsOnMainInventory());
  // More than all the slots cost, so the loop ends at the largest bag and not for lack of
  // crystals.
  Carried().AddCrystal(1000);
  while (Carried().OnBuySlotsOnMainInventory()) continue;
  Reload();

  EXPECT_EQ(Carried().MainInvenory()->CountSlots(), 24);
  EXPECT_EQ(Carried().GetCountCrystal(), 1000 - (5 + 10 + 20 + 40));
}

TEST_F(PlayerInventoryTest, FreeTicketsComeEveryFiveHoursUpToTwo) {
  struct Absence {
    int held;
    double hours;
    int heldAfter;
  };
  // 9.9 hours hold one full span of five. The limit of two stops free tickets but takes none from
  // a player who already holds 7.
  for (const Absence away :
       {Absence{0, 9.9, 1}, {0, 100, 2}, {1, 100, 2}, {7, 100, 7}, {0, 4, 0}}) {
    Carried().RemoveTicket(100);
    Carried().AddTicket(away.held);
    PassSeconds(away.hours * kHour);
    Reload();
    EXPECT_EQ(Carried().GetCountTicket(), away.heldAfter) << away.hours << " hours";
  }

  // The last case used up 4 of the 5 hours, so one is left.
  EXPECT_EQ(Carried().GetTimeAddTicket(), kHour);
  PassSeconds(kHour + 1);
  // No reload this time: the ticket must also arrive during play.
  StepSeconds(3);
  EXPECT_EQ(Carried().GetCountTicket(), 1);
}

TEST_F(PlayerInventoryTest, FoodIsOnlyEatenWhenItHelps) {
  BagSlot(0).Add(Stack("bread", 2));
  BagSlot(1).Add(Stack("tea", 2));
  // Energy is full, so the bread is refused and not wasted.
  Carried().UseItem(BagSlot(0));
  EXPECT_EQ(CountOf("bread"), 2);

  Carried().UseItem(BagSlot(1));
  Carried().UseItem(BagSlot(0));
  EXPECT_EQ(CountOf("tea"), 1);
  EXPECT_EQ(CountOf("bread"), 1) << "the tea has made room for more energy";
}

}  // namespace
}  // namespace player
