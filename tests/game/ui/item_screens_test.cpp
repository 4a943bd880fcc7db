/*
 * Checks the item screens against the slots behind them: inventory cells, the item popup, the
 * picker, the give popup, recipe cards and upgrades. Stacks are put straight into slots or the
 * carried items, a screen is opened over them, and the cells and buttons are worked by calling
 * their handlers, with no pointer input. The results are then read both from the slots and from
 * the nodes found by path under the world root.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/text/label.h"
#include "engine/widgets/widget.h"
#include "game/core/catalogue/recipe_data.h"
#include "game/ui/kit/cells/give_item_view.h"
#include "game/ui/kit/cells/select_item_panel.h"
#include "game/ui/kit/recipes/recipe_view.h"
#include "game/ui/menus/inventory/inventory_menu.h"
#include "game/ui/world_menus/upgrade/upgrade_button.h"
#include "game/ui/world_menus/upgrade/upgrade_menu.h"
#include "tests/game/player/player_test.h"

namespace tests {
namespace {

using engine::Ref;

// Slots count from 0 and cell names from 1: Bag(0) is shown by Cell1 and Gear(1) by Gear2.
class ItemScreensTest : public PlayerTest {
 protected:
  template <class T>
  Ref<T> Open(const std::string& screen) {
    return engine::Instantiate(engine::LoadAsset<T>("screens/" + screen));
  }

  void OpenInventory() {
    SpawnPlayer();
    Open<ui::InventoryMenu>("InventoryMenu")->Init(&Carried());
    Step();
  }

  static core::Slot& Bag(int index) { return *Carried().MainInvenory()->Slots()[index]; }
  static core::Slot& Gear(int index) { return *Carried().EquipmentInvenory()->Slots()[index]; }

  // Gives an empty reference when nothing is found, which tests use to check that a cell is
  // absent. The helpers below follow it unchecked, so they need a path that exists.
  Ref<engine::Node> At(std::string_view path) { return world.Root().Find(path); }
  Ref<ui::CellView> Cell(std::string_view path) { return At(path)->Get<ui::CellView>(); }
  const std::string& Text(std::string_view path) { return At(path)->Get<engine::Label>()->Text(); }
  bool IsShown(std::string_view path) { return engine::IsWidgetVisible(*At(path)); }
  engine::Rect RectOf(std::string_view path) {
    return At(path)->Get<engine::Widget>()->ScreenRect();
  }

  // Calls the handler directly, so a button that is hidden is pressed all the same.
  void Press(std::string_view path) {
    At(path)->Get<engine::Button>()->onClick();
    Step(2);
  }

  void Select(std::string_view path) {
    Cell(path)->OnPointerClick({});
    Step(2);
  }

  // The drop comes before the end of the drag, because the target has to learn the source cell
  // while the drag is still on.
  void Drag(std::string_view from, std::string_view to) {
    Cell(from)->OnBeginDrag({});
    Cell(to)->OnDrop({});
    Cell(from)->OnEndDrag();
  }
};

// A stack of wood holds 50. Dragging 30 onto 40 moves only 10 and leaves 20. When the target is
// already full the two stacks change places, so 10 and 50 become 50 and 10.
TEST_F(ItemScreensTest, ADropTopsUpOrElseExchanges) {
  struct Case {
    int dragged, target, draggedAfter, targetAfter;
  };
  OpenInventory();
  for (const Case& each : {Case{30, 40, 20, 50}, {10, 50, 50, 10}, {7, 0, 0, 7}, {5, 6, 0, 11}}) {
    // Add has to replace what the case before left in the slot: the first ends with 20 and 50, and
    // the second still counts from 10 and 50.
    Bag(0).Add(Stack("wood", each.dragged));
    Bag(1).Add(Stack("wood", each.target));
    // Dropping a stack on its own cell must neither double it nor lose it.
    Drag("Cell1", "Cell1");
    Drag("Cell1", "Cell2");
    EXPECT_EQ(Bag(0).Count(), each.draggedAfter);
    EXPECT_EQ(Bag(1).Count(), each.targetAfter);
  }
}

TEST_F(ItemScreensTest, AnExchangeThatBreaksAKindOrACapChangesNothing) {
  Gear(1).Add(Stack("axe"));
  Bag(0).Add(Stack("wood", 5));
  OpenInventory();
  // Both directions are tried, since either one would put wood into the gear slot of the axe.
  Drag("Gear2", "Cell1");
  Drag("Cell1", "Gear2");
  EXPECT_EQ(Gear(1).IndexItem(), Stack("axe").ID());
  EXPECT_EQ(Bag(0).Count(), 5);

  // The slot takes 4 at most and the stack has 5. The drop is refused as a whole instead of moving
  // the 4 that would fit.
  core::MaxSlot small(0, 4);
  Cell("Cell2")->Init(&small, At("InventoryMenu"));
  Drag("Cell1", "Cell2");
  EXPECT_EQ(Bag(0).Count(), 5);
  EXPECT_EQ(Text("Cell2/CountText"), "0/4");
}

TEST_F(ItemScreensTest, ADragFromAnEmptyCellDoesNotFinishAnAbandonedOne) {
  Bag(0).Add(Stack("wood", 5));
  OpenInventory();
  // This drag ends without a drop. Were its source still remembered, the drag from the empty Cell2
  // would carry the wood into Cell3.
  Cell("Cell1")->OnBeginDrag({});
  Cell("Cell1")->OnEndDrag();
  Drag("Cell2", "Cell3");
  EXPECT_EQ(Bag(0).Count(), 5);
}

TEST_F(ItemScreensTest, AStackThatExpiresInMidDragLeavesItsCellWhole) {
  Bag(0).Add(Stack("hoverboard"));
  OpenInventory();
  Cell("Cell1")->OnBeginDrag({});
  // The stack runs out while its icon is being dragged. The cell must end up empty but still own
  // exactly one icon, neither lost with the drag nor doubled.
  PassSeconds(Bag(0).GetItem()->LifetimePerSecons() + 1);
  Step();
  Cell("Cell1")->OnEndDrag();
  EXPECT_TRUE(Bag(0).IsFree());
  EXPECT_TRUE(IsShown("Cell1/Empty"));
  EXPECT_EQ(At("Cell1")->FindAll("Icon").size(), 1u);
}

TEST_F(ItemScreensTest, ASplitNeedsAFreeCell) {
  // With every slot taken there is nowhere to put the second half, so the stack must stay at 7.
  for (const auto& slot : Carried().MainInvenory()->Slots()) slot->Add(Stack("wood", 7));
  OpenInventory();
  Select("Cell1");
  Press("ItemPopup/Split");
  EXPECT_EQ(Bag(0).Count(), 7);
  EXPECT_EQ(Bag(1).Count(), 7);
}

TEST_F(ItemScreensTest, ThePopupOffersWhatFitsAndKeepsClearOfItsCell) {
  Bag(0).Add(Stack("wood"));
  Bag(1).Add(Stack("ration", 2));
  Bag(2).Add(Stack("trash_bag"));
  Gear(4).Add(Stack("soup"));
  OpenInventory();

  // The wanted text joins the offered actions in the order of the inner list. Gear5 comes last on
  // purpose, as the energy text and the popup position checked after the loop belong to it.
  for (const auto& [cell, wanted] : {std::pair{"Cell1", ""},
                                     {"Cell2", "UseSplitEquip"},
                                     {"Cell3", ""},
                                     {"Gear5", "UseTakeOff"}}) {
    Select(cell);
    std::string offered;
    for (const std::string action : {"Use", "Split", "Equip", "TakeOff", "Take", "Add"}) {
      if (IsShown("ItemPopup/" + action)) offered += action;
    }
    EXPECT_EQ(offered, wanted) << cell;
  }
  EXPECT_EQ(Text("Energy/Text"), "Energy +80/10s");
  // The popup goes to the higher side of a gear cell and to the lower side of a bag cell, so it
  // covers neither.
  EXPECT_GT(RectOf("ItemPopup").min.y, RectOf("Gear5").max.y);
  Select("Cell2");
  EXPECT_LT(RectOf("ItemPopup").max.y, RectOf("Cell2").min.y);
}

TEST_F(ItemScreensTest, ThePickerOffersMatchingStacksUpToTheLimit) {
  const auto player = SpawnPlayer();
  Bag(0).Add(Stack("stone", 9));
  Bag(1).Add(Stack("wood", 12));
  Bag(2).Add(Stack("charcoal", 3));
  const auto picker = Open<ui::SelectItemPanel>("parts/ItemPicker");
  core::FastItem picked;
  picker->UpdateViewFuel(player, 5, [&](core::FastItem stack) { picked = stack; }, {});
  // Stone is no fuel, so only wood and charcoal get cells.
  EXPECT_FALSE(At("Cell3"));

  Select("Cell1");
  // The stack has 12, but the limit of 5 given to the picker wins.
  EXPECT_EQ(Text("Amount"), "x5");
  Select("Cell2");
  // The amount starts at the whole stack of 3. Plus cannot raise it further, so Minus leads to 2.
  // The picker only reports the choice: all 3 stay in the bag.
  Press("Plus");
  Press("Minus");
  Press("HowMany/Add");
  EXPECT_EQ(picked.ID(), Stack("charcoal").ID());
  EXPECT_EQ(picked.Count(), 2);
  EXPECT_EQ(CountOf("charcoal"), 3);
  EXPECT_FALSE(picker->GetNode().IsActive());

  // The same picker is filled again, so the cells of the fuel must go, and with nothing to offer
  // the hint takes their place.
  picker->UpdateViewFertilizer(player, 5, {}, {});
  Step();
  EXPECT_FALSE(At("Cell1"));
  EXPECT_TRUE(At("FindInWorld")->IsActiveSelf());
}

TEST_F(ItemScreensTest, ThePickerGrowsToHoldEveryStack) {
  const auto player = SpawnPlayer();
  Carried().MainInvenory()->AddSlots(24);
  const auto picker = Open<ui::SelectItemPanel>("parts/ItemPicker");

  const struct {
    int stacks, columns;
  } cases[] = {{4, 4}, {5, 4}, {8, 4}, {9, 8}, {17, 8}, {24, 8}, {5, 4}};
  // Up to 8 stacks lie in 4 columns, and from 9 on in 8. The final 5 after 24 checks that the
  // picker also shrinks back.
  for (const auto& [stacks, columns] : cases) {
    Carried().MainInvenory()->Clear();
    for (int index = 0; index < stacks; ++index) Bag(index).Add(Stack("wood"));
    picker->UpdateViewFuel(player, 5, {}, {});
    Step(2);

    const engine::Rect room = At("Cell1")->Parent()->Get<engine::Widget>()->ScreenRect();
    const engine::Rect last = RectOf(fmt::format("Cell{}", stacks));
    // The cell numbered like the column count must still be in the first row. Each case needs at
    // least as many stacks as columns for that cell to exist.
    EXPECT_EQ(RectOf(fmt::format("Cell{}", columns)).min.y, RectOf("Cell1").min.y) << stacks;
    EXPECT_TRUE(room.Contains(last.Center())) << stacks;
    // The space below the last row must be less than one cell, or the picker has grown too far.
    EXPECT_LT(last.min.y - room.min.y, last.Size().y) << "an empty row, with " << stacks;
  }
}

TEST_F(ItemScreensTest, TheGivePopupReportsItsCellAndMovesNothing) {
  Bag(0).Add(Stack("wood", 5));
  OpenInventory();
  // The popup is built here from its parts, with each reference naming a child node.
  engine::GetSystem<engine::Assets>().AddJson("gift", R"({"name": "Gift", "components": [
      {"$type": "Widget"}, {"$type": "FadeGroup"},
      {"$type": "GiveItemView", "nameText": {"$ref": "Title"}, "desriptionText": {"$ref": "Story"},
       "give": {"$ref": "Give"}, "close": {"$ref": "Keep"}}], "children": [
      {"name": "Title", "components": [{"$type": "Widget"}, {"$type": "Label"}]},
      {"name": "Story", "components": [{"$type": "Widget"}, {"$type": "Label"}]},
      {"name": "Give", "components": [{"$type": "Widget"}, {"$type": "Button"}]},
      {"name": "Keep", "components": [{"$type": "Widget"}, {"$type": "Button"}]}]})");
  const auto popup =
      engine::Instantiate(engine::LoadAsset<ui::GiveItemView>("gift"), At("InventoryMenu"));
  Ref<ui::CellView> given;
  bool isClosed = false;
  popup->OnGive.Add(popup.Get(), [&](Ref<ui::CellView> cell) { given = cell; });
  popup->OnClose.Add(popup.Get(), [&] { isClosed = true; });

  popup->Init(Cell("Cell1"));
  popup->Show();
  Step(2);
  EXPECT_TRUE(IsShown("Gift/Title"));
  EXPECT_EQ(Text("Gift/Title"), "Wood");
  // Giving only hands the cell to the listener: the 5 wood stay where they are, and moving them is
  // left to whoever listens.
  Press("Gift/Give");
  EXPECT_EQ(given, Cell("Cell1"));
  EXPECT_EQ(Bag(0).Count(), 5);
  Press("Gift/Keep");
  EXPECT_TRUE(isClosed);
  EXPECT_FALSE(IsShown("Gift/Title"));
}

TEST_F(ItemScreensTest, AnUpgradeButtonKeepsOnlyItsLastAction) {
  engine::LoadAsset<engine::Node>("screens/MiningMenu")->Instantiate();
  std::string done;
  for (const char* action : {"first", "second"}) {
    // The action is captured by value because the loop variable changes, and the button runs it
    // later. If the first were kept as well, the result would read "firstsecond".
    At("Upgrade")->Get<ui::UpgradeButton>()->Init({}, [&done, action] { done += action; });
  }
  Press("Upgrade");
  EXPECT_EQ(done, "second");
  EXPECT_FALSE(IsShown("Upgrade/Pulse"));
}

// The carried berries and water are enough for one tea but not for two, so the check has to
// multiply the inputs by the quantity.
TEST_F(ItemScreensTest, ARecipeCardCountsEveryInputForItsQuantity) {
  Carried().AddItem(Stack("berries", 8));
  Carried().AddItem(Stack("water", 1));
  const auto card = engine::Node::Create("Card")->Add<ui::RecipeView>();
  card->Init(engine::LoadAsset<core::RecipeData>("recipes/kiln/tea"), &Carried());
  EXPECT_TRUE(card->CanBuild());
  card->SetCount(2);
  EXPECT_FALSE(card->CanBuild());
}

TEST_F(ItemScreensTest, AnUpgradeIsOfferedOnlyWhenAllIsHeldAndRunsOnce) {
  Carried().AddItem(Stack("wood", 5));
  Carried().AddItem(Stack("stone", 1));
  int upgrades = 0;
  const auto menu = Open<ui::UpgradeMenu>("UpgradeMenu");
  const auto offer = [&] {
    // The costs are 3 wood and 2 stone. With 5 and 1 held, the stone is short: its count turns red
    // and there is no way to confirm.
    menu->Init({}, "Kiln", "", "", {Stack("wood", 3), Stack("stone", 2)}, [&] { ++upgrades; });
    Step();
  };

  offer();
  EXPECT_EQ(Text("Cost1/CountText"), "<color=#000000>5</color>/3");
  EXPECT_EQ(Text("Cost2/CountText"), "<color=#FF0000>1</color>/2");
  EXPECT_FALSE(IsShown("Confirm"));

  Carried().AddItem(Stack("stone", 1));
  // The menu is filled again after the stone is added, so that the amounts are counted anew.
  offer();
  EXPECT_TRUE(IsShown("Confirm"));
  Press("Confirm");
  // The second press finds the button still in the tree and calls its handler, yet the upgrade
  // must not run twice.
  Press("Confirm");
  EXPECT_EQ(upgrades, 1);
}

}  // namespace
}  // namespace tests
